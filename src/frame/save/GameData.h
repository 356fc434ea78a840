#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Debug.h"
#include "frame/data/Json.h"
#include "frame/save/SecurityPlayerPrefs.h"
#include "frame/save/StageSaveData.h"

// The names and the order of these records' fields are the stored format.

struct GameInfo {
    int currentStage = 1;  ///< The first stage not yet cleared.

    void MapFields(json::Mapper& map);
};

/// What the player owns. It changes through PlayerAssetManager.
struct GameAsset {
    static constexpr int kBoosterKinds = 3;
    static constexpr int kAnimalKinds = 7;

    int MyGold = 0;
    int MyStar = 0;
    int MyReservesGold = 0;
    int ExchangesStar = 0;  ///< Star exchanges done so far.
    std::array<int, kBoosterKinds> MyItemCnt{2, 2, 2};
    std::array<bool, kBoosterKinds> CashItemCover{true, true, true};  ///< True while the booster is still locked.
    int FreeRewardnowindex = 0;                                       ///< Stored, but not used.
    std::array<int, kAnimalKinds> Animal{};                           ///< 0 not met, 1 met, 2 also announced.
    std::array<int, kAnimalKinds> AnimalSkin{};                       ///< Alternative skins owned.

    /// Ignores an index that is no booster's. Does not save.
    void SetItemCover(int idx, bool isCover);

    void MapFields(json::Mapper& map);
};

struct GameOption {
    bool GamePlayFirst = true;  ///< No start-up has completed yet.
    bool AdsFree = false;
    bool RateRecodeChk = false;  ///< The rating prompt has been answered.
    bool Bg_Snd = true;
    bool Effect_Snd = true;

    void MapFields(json::Mapper& map);
};

/// The next step of each family of achievements, and the highest score of any stage.
struct GameAchivenment {
    int ClearStageIndex = 0;
    int StarIndex = 0;
    int ComboIndex = 0;
    int ClearPointIndex = 0;
    int BestScore = 0;

    void MapFields(json::Mapper& map);
};

/// The saved game. A stage record is stored twice, inside this tree and under its own key. The one under its own key is
/// never the older, because saving the tree also writes the records that have changed; so it wins on loading.
class GameData {
public:
    static constexpr std::string_view sd_key = "SSD_";

    GameInfo gameInfo;
    GameAsset gameAsset;
    GameOption gameOption;
    GameAchivenment gameAchivenment;
    std::map<int, StageSaveData> stageSaveDatas;  ///< The records used so far, by stage number.

    /// Nothing when there is no saved game, or when it is unreadable: a copy of the store is then kept. Values are held
    /// to the ranges of a snapshot's, and only the records of stages that exist are kept.
    static std::optional<GameData> LoadData();
    /// False when the store could not be written.
    bool SaveData();
    /// Puts the tree into the store, to reach the disk with the next flush.
    void Store();

    /// The stage's record, loaded or new on first use. It stays at its address until this tree is replaced.
    StageSaveData& SSD_GetData(int stage);
    /// Held to the ranges of a record, as one from a snapshot.
    static std::optional<StageSaveData> SSD_Load(int stage);
    static std::string StageKey(int stage);

    bool IsAdFree() const { return gameOption.AdsFree; }

    /// Any record from the secure store; nothing when it is missing or unreadable.
    template <json::Record T>
    static std::optional<T> LoadFromPlayerPrefs(std::string_view key) {
        const std::string text = SecurityPlayerPrefs::GetString(key, "-1");
        if (text == "-1") return std::nullopt;
        try {
            return json::Read<T>(text);
        } catch (const json::Error& error) {
            Util::Debug::Log(std::string("error Load Data ").append(key).append(error.what()));
            return std::nullopt;
        }
    }

    /// Writes any record to the secure store and flushes it. False when the store could not be written.
    template <json::Record T>
    static bool SaveToPlayerPrefs(std::string_view key, const T& obj) {
        SecurityPlayerPrefs::SetString(key, json::Write(obj));
        return SecurityPlayerPrefs::Save();
    }

    void MapFields(json::Mapper& map);

private:
    std::map<int, StageSaveData> m_lastStored;  ///< Each record as this tree last read or wrote it.
};

/// The content of the cloud snapshot: the saved game as it is stored, with the stage records that it holds, and those
/// records once more beside it. A snapshot of older versions has its records beside the game only.
struct GameDataSave {
    GameDataSave() = default;
    explicit GameDataSave(const GameData& data);

    std::optional<GameData> gameData;
    std::vector<StageSaveData> stageSaveDatas;

    /// A snapshot as it comes in from the shared folder, checked whole before anything is stored: its game must have
    /// the four members of a game, each value is brought within its range, and only the records of stages 1 to
    /// `lastStage` are kept. Throws json::Error for a text that holds no game.
    static GameDataSave FromSnapshot(std::string_view text, int lastStage);

    /// Makes this the stored game, in one write. False, with nothing stored and the store in memory as it was, for a
    /// snapshot that holds no game or when the store cannot be written.
    bool SavePlayerPrefs();

    void MapFields(json::Mapper& map);
};
