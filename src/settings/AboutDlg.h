#pragma once

#include <functional>

class AboutWindow;

// The About box as the shell sees it: shown modally, and two labels whose
// visibility follows the network connection. The window itself is made on
// first use, hidden, and lives until the program ends.
class AboutDlg {
public:
    static AboutDlg& instance();

    bool STURLVisible = true;    // the link to the maker's web site
    bool STUpdateVisible = true; // "For updates, visit the site:"

    // Returns once the box is dismissed. Tests answer through the hook, and
    // then no window is made.
    void ShowModal();
    // Hides the box when its window exists; makes none.
    void Hide();
    static std::function<void(AboutDlg&)> ShowModalHook;

    // The box's window, made hidden on first use.
    AboutWindow& Window();

private:
    AboutWindow* m_window = nullptr;
};
