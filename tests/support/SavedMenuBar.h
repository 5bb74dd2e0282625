#pragma once

#include "app/MainMenuBar.h"

#include <QAction>
#include <QPointer>
#include <QString>

#include <vector>

// The one menu bar outlives every test of a program: while this lives the
// items may be shown, hidden, enabled or checked at will, and its end puts
// each item back as it found it, so no later test inherits a hidden item.
class SavedMenuBar {
public:
    SavedMenuBar()
    {
        const MainMenuBar& bar = MainMenuBar::instance();
        for (const MenuItemSpec& spec : MainMenuBar::Items()) {
            if (QAction* item = bar.Item(QString::fromLatin1(spec.Name)))
                m_items.push_back({item, item->isVisible(), item->isEnabled(), item->isChecked()});
        }
    }
    ~SavedMenuBar()
    {
        for (const Saved& saved : m_items) {
            if (!saved.item)
                continue;
            saved.item->setVisible(saved.visible);
            saved.item->setEnabled(saved.enabled);
            saved.item->setChecked(saved.checked);
        }
    }
    SavedMenuBar(const SavedMenuBar&) = delete;
    SavedMenuBar& operator=(const SavedMenuBar&) = delete;

private:
    struct Saved {
        QPointer<QAction> item;
        bool visible;
        bool enabled;
        bool checked;
    };
    std::vector<Saved> m_items;
};
