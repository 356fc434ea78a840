#pragma once

#include <vector>

#include "frame/windows/BaseWindow.h"

/// How to play, page by page.
class GameinfoWindow final : public BackBaseWindow {
public:
    std::vector<Node*> m_infoPage;  ///< The first text within a page is its explanation.
    Text* m_nowPageLabel = nullptr;
    Text* m_title = nullptr;
    Text* m_nexTlabel = nullptr;

    /// On the last page it closes the window.
    void NextPage();

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void ShowPage(int page);
    void nowpageSetting() const;

    int nowpage = 0;
};
