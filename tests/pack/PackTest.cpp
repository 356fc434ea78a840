/*
 * Runs the whole packer on small asset folders and checks what it writes: sprite pages with their
 * index, zipped texts, and the cache it works from. A test puts drawings, palettes, atlas lists or
 * texts into a temporary folder, calls Pack(), and looks at the index, single pixels or unzipped
 * contents. Several tests change an input and pack again with the same cache and output folder,
 * which shows whether the change is noticed and the rest left alone.
 */
#include <cstdint>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "pack/ContactSheet.h"
#include "pack/Pack.h"
#include "pack/Work.h"
#include "support/TempDir.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Colours are whole 32-bit words as cairo stores them, with alpha in the highest byte, then red,
// green and blue.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

/// A line of the sprite index.
struct Entry {
    std::string page;
    int pageWidth, pageHeight, x, y, w, h;
    std::string measures;  ///< size, pivot and borders
};

std::uint32_t Pixel(const Picture& picture, int x, int y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.Surface()));
    // Rows are taken to follow each other without a gap, which holds for cairo's 32-bit formats,
    // whose stride is four bytes per pixel. The caller keeps x and y inside the picture.
    return pixels[y * picture.Width() + x];
}

// The path fills the whole view box, so the sprite has one flat colour up to its edges. The name
// may hold a palette placeholder such as {name}: it is inserted as an argument, and fmt does not
// expand it again.
std::string Square(const std::string& name, const std::string& fill, int side = 4) {
    return fmt::format(
        R"(<symbol id="{0}" viewBox="0 0 1 1" width="{2}" height="{2}"><path d="M0 0H1V1H0Z" fill="{1}"/></symbol>)",
        name, fill, side);
}

class PackTest : public testing::Test {
protected:
    PackTest() { Put("settings.json", R"({"zipCode": "70006b00"})"); }

    void Put(const std::string& name, const std::string& text) {
        ReplaceFile(assets / name, [&](const Path& file) { WriteFile(file, text); });
    }
    void PutSheet(const std::string& name, const std::string& body, const std::string& rootAttributes = "") {
        Put("Art/" + name,
            fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}</svg>", rootAttributes, body));
    }

    void Pack() {
        PackAll(assets, resources, cache);
        // Entries of an earlier run are dropped, so a sprite that is no longer made cannot be
        // found by mistake.
        index.clear();
        std::istringstream lines(ReadFile(resources / "Art/sprites.txt"));
        Entry e;
        for (std::string name; lines >> name >> e.page >> e.pageWidth >> e.pageHeight >> e.x >> e.y >> e.w >> e.h;) {
            // Reads the rest of the line as one text. The leading blank has to be skipped first,
            // or it would become part of the measures.
            std::getline(lines >> std::ws, e.measures);
            index[name] = e;
        }
    }

    /// (x, y) is counted from the sprite's top left and may reach into its margin.
    std::uint32_t PixelOf(const std::string& sprite, int x = 0, int y = 0) {
        const Entry& entry = index.at(sprite);
        return Pixel(Picture::Load(resources / "Art" / entry.page), entry.x + x, entry.y + y);
    }

    // With -p, unzip prints just the contents, so the result can be compared directly. A wrong
    // password makes it fail, which arrives here as an exception.
    std::string Unzip(const std::string& name, const std::string& password) {
        return RunProcess({"unzip", "-p", "-P", password, resources / name});
    }

    // Stays first among the members, because the paths and the cache below are built from it in
    // this order.
    TempDir folder;
    Path assets = folder / "Assets";
    Path resources = folder / "resources";
    Cache cache{folder / "cache"};
    std::map<std::string, Entry> index;
};

TEST_F(PackTest, IndexGivesSizePivotAndBorders) {
    PutSheet("ui/a.svg", R"(<symbol id="panel" viewBox="0 0 3 2" width="30" height="20" data-border="1 2 3 4.5"/>
        <symbol id="leg" viewBox="-10 -10 40 100" width="8" height="20" data-pivot="origin" data-scale="1"/>)");
    Pack();
    // Without data-scale a sprite has two pixels per unit, so 30 by 20 becomes 60 by 40. With 2
    // pixels of margin on each side the page is 60 + 4 + 8 + 4 = 76 wide and 40 + 4 = 44 high.
    EXPECT_THAT(ReadFile(resources / "Art/sprites.txt"),
                HasSubstr("panel ui-0.png 76 44 2 2 60 40 30 20 0.5 0.5 1 2 3 4.5\n"));
    EXPECT_EQ(index["leg"].h, 20);
    // The origin lies 10 of 40 units from the left, which gives 0.25, and 10 of 100 from the top.
    // The pivot is counted from the bottom, hence 0.9.
    EXPECT_EQ(index["leg"].measures, "8 20 0.25 0.9 0 0 0 0");
}

TEST_F(PackTest, EdgesAreRepeatedIntoTheMargin) {
    PutSheet("ui/a.svg", Square("red", "#f00") + Square("blue", "#00f"));
    Pack();
    // A square of 4 units is 8 pixels wide, so -2 to 9 covers it together with its margin on both
    // sides.
    for (int y = -2; y < 10; ++y) {
        for (int x = -2; x < 10; ++x) {
            ASSERT_EQ(PixelOf("red", x, y), kRed) << x << ", " << y;
            ASSERT_EQ(PixelOf("blue", x, y), kBlue) << x << ", " << y;
        }
    }
}

TEST_F(PackTest, FullPagesOverflowAndLargeSpritesStandAlone) {
    // A side of 501 gives 1002 pixels and, with margins, a page of 1006 for this sprite alone. At
    // 500 the squares still share: sixteen fill one page and the seventeenth opens another.
    std::string body = Square("large", "#f00", 501);
    for (int i = 0; i < 17; ++i) body += Square(fmt::format("tile{}", i), "#00f", 500);
    PutSheet("map/a.svg", body);
    Pack();
    std::map<std::string, int> spritesOnPage;
    for (const auto& [name, entry] : index) ++spritesOnPage[entry.page];
    EXPECT_EQ(spritesOnPage, (std::map<std::string, int>{{"map-0.png", 1}, {"map-1.png", 16}, {"map-2.png", 1}}));
    EXPECT_EQ(index["large"].pageWidth, 1006);
    EXPECT_EQ(Picture::Load(resources / "Art" / index["large"].page).Width(), 1006);
}

TEST_F(PackTest, SpritesFollowTheirPaletteAndTheSharedDefinitions) {
    const auto share = [&](const std::string& colour) {
        PutSheet("shared.svg", R"(<linearGradient id="paint"><stop stop-color=")" + colour + R"("/></linearGradient>)");
    };
    share("#f00");
    Put("Art/palettes/two.txt", "name fill\nfirst #f00\n\nsecond #00f\n");
    // The placeholder sheet yields a sprite for each palette row, skipping the blank line, and the
    // one without placeholders is made once: three in all. The gradient has a single stop and
    // therefore paints a flat colour.
    PutSheet("board/a.svg", Square("tile_{name}", "{fill}") + Square("plain", "url(#paint)"), R"(data-palette="two")");
    Pack();
    EXPECT_EQ(index.size(), 3U);
    EXPECT_EQ(PixelOf("tile_first"), kRed);
    EXPECT_EQ(PixelOf("tile_second"), kBlue);
    EXPECT_EQ(PixelOf("plain"), kRed);

    // The board sheet itself stays as it was. Its sprite must still be drawn again, because a
    // definition it refers to has changed.
    share("#00f");
    Pack();
    EXPECT_EQ(PixelOf("plain"), kBlue);

    Put("Art/palettes/two.txt", "name fill\nfirst #00f\n");
    Pack();
    EXPECT_EQ(PixelOf("tile_first"), kBlue);
}

TEST_F(PackTest, AnAtlasListTakesItsSpritesToAnAtlasOfItsName) {
    PutSheet("ui/a.svg", Square("red", "#f00") + Square("blue", "#00f"));
    PutSheet("ui/b.svg", Square("tile_{name}", "{fill}"), R"(data-palette="two")");
    Put("Art/palettes/two.txt", "name fill\nfirst #f00\nsecond #00f\n");
    // The list names finished sprites, so one row of a palette can move to another atlas while its
    // sibling stays. Text after # is ignored, also behind a name.
    Put("Art/ui/far.atlas", "# not on the first page\nblue tile_second  # nor this\n");
    Pack();
    EXPECT_EQ(index["red"].page, "ui-0.png");
    EXPECT_EQ(index["tile_first"].page, "ui-0.png");
    EXPECT_EQ(index["blue"].page, "far-0.png");
    EXPECT_EQ(index["tile_second"].page, "far-0.png");
    EXPECT_EQ(PixelOf("blue"), kBlue);
    EXPECT_EQ(PixelOf("tile_second"), kBlue);

    // The line in the message is that of the offending name: white stands on the third line, the
    // second blue on the second.
    const std::pair<std::string, std::string> cases[] = {
        {"blue\nred\nwhite\n", "far.atlas:3: there is no sprite \"white\""},
        {"blue\nred blue\n", "far.atlas:2: sprite \"blue\" is listed twice"},
    };
    for (const auto& [list, message] : cases) {
        Put("Art/ui/far.atlas", list);
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << list;
    }
    Put("Art/ui/board.atlas", "red\n");
    // The list still holds the fault of the last case, which could be reported in place of the
    // clash of names expected here.
    Put("Art/ui/far.atlas", "");
    PutSheet("board/a.svg", Square("green", "#0f0"));
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<std::runtime_error>(HasSubstr("the atlas \"board\" is also made in")));
}

TEST_F(PackTest, FaultsNameTheirFileAndLine) {
    PutSheet("board/other.svg", Square("taken", "#f00"));
    // Each body is faulty in one way, and the message must name the sheet and say what is wrong.
    // The border case asks for 3 + 3 = 6 units out of a side of 4.
    const std::pair<std::string, std::string> cases[] = {
        {"<g></symbol>", "mismatch"},
        {Square("taken", "#f00"), "other.svg:2"},
        {Square("twice", "#f00") + Square("twice", "#f00"), "\"twice\" is used twice"},
        {Square("a", "url(#nowhere)"), "\"nowhere\""},
        {Square("a_{color}", "#f00"), "one plain word"},
        {Square("a", "#f00", 2047), "data-scale"},
        {Square("a", "#f00", 0), "above 0"},
        {R"(<symbol id="a" viewBox="0 0 4 4" width="4px" height="4"/>)", "width"},
        {R"(<symbol id="a" viewBox="0 0 4 4" width="4" height="4" data-border="3 0 3 0"/>)", "data-border"},
    };
    for (const auto& [body, message] : cases) {
        PutSheet("ui/bad.svg", body);
        EXPECT_THAT([&] { Pack(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg:2"), HasSubstr(message))))
            << body;
    }
}

TEST_F(PackTest, TextsAreZippedUnderTheCurrentPassword) {
    Put("Table/Text.txt", "1|한국어");
    Put("Data/Stage/A/7.txt", "stage");
    Put("Data/Stage/A/Item/MysteryData.txt", "weights");
    Pack();
    EXPECT_EQ(Unzip("Table/Text.zip", "pk"), "1|한국어");
    // The folder A is dropped from the path of the archive, while the folder Item below it is
    // kept.
    EXPECT_EQ(Unzip("Data/Stage/7.zip", "pk"), "stage");
    EXPECT_EQ(Unzip("Data/Stage/Item/MysteryData.zip", "pk"), "weights");

    // The texts are the same as before, so the changed code alone must cause new archives. This
    // code mixes upper and lower case and has nine digits instead of eight.
    Put("settings.json", R"({"zipCode": "4E00e9007"})");
    Pack();
    EXPECT_EQ(Unzip("Data/Stage/7.zip", "Né"), "stage");
    EXPECT_THROW(Unzip("Data/Stage/7.zip", "pk"), std::runtime_error);
    EXPECT_EQ(ReadFile(resources / "settings.json"), ReadFile(assets / "settings.json"));
}

TEST_F(PackTest, ALaterRunTouchesOnlyWhatChanged) {
    for (const char* stage : {"1", "2", "3"}) Put(fmt::format("Data/Stage/A/{}.txt", stage), "old");
    Pack();
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // An old time marks the archive: if the next run wrote it again, the time would jump to the
    // present. The comparison below allows an hour, so rounding by the file system does no harm.
    fs::last_write_time(resources / "Data/Stage/1.zip", longAgo);
    Put("Data/Stage/A/2.txt", "new");
    fs::remove(assets / "Data/Stage/A/3.txt");
    WriteFile(resources / "not ours", "");
    Pack();
    EXPECT_LT(fs::last_write_time(resources / "Data/Stage/1.zip"), longAgo + std::chrono::hours(1));
    EXPECT_EQ(Unzip("Data/Stage/2.zip", "pk"), "new");
    EXPECT_FALSE(fs::exists(resources / "Data/Stage/3.zip"));
    // Cleaning up removes the archive of a deleted text but leaves a file that the packer did not
    // make.
    EXPECT_TRUE(fs::exists(resources / "not ours"));
}

TEST_F(PackTest, TheCacheKeepsFinishedWorkOnly) {
    const auto failHalfway = [](const Path& file) {
        WriteFile(file, "half");
        throw std::runtime_error("failed");
    };
    // Twenty jobs ask for the same entry and each fails after writing half of it. Nothing may
    // remain, or a later run would take the half for a finished result.
    EXPECT_THROW(ParallelFor(20, [&](std::size_t) { cache.Get("recipe", ".txt", failHalfway); }), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(folder / "cache"));
    cache.Get("recipe", ".txt", [](const Path& file) { WriteFile(file, "whole"); });
    // The maker given here would throw if it were called, so getting the text back proves that the
    // stored file was used.
    EXPECT_EQ(ReadFile(cache.Get("recipe", ".txt", failHalfway)), "whole");
}

TEST_F(PackTest, ContactSheetShowsSpritesOnTheBackground) {
    PutSheet("ui/a.svg", Square("a", "#f00", 40));
    const Picture picture = DrawContactSheet({assets / "Art/ui/a.svg"}, "blue", 1, cache);
    EXPECT_EQ(Pixel(picture, 0, 0), kBlue);
    EXPECT_EQ(Pixel(picture, picture.Width() / 2, picture.Height() / 2), kRed);
}

}  // namespace
}  // namespace pack
