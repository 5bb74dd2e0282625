#pragma once

#include <functional>

// The About box as the shell sees it: shown modally, and two labels whose
// visibility follows the network connection.
class AboutDlg {
public:
    static AboutDlg& instance();

    bool STURLVisible = true;    // the link to the maker's web site
    bool STUpdateVisible = true; // "For updates, visit the site:"

    void ShowModal();
    void Hide() { }
    static std::function<void(AboutDlg&)> ShowModalHook;
};
