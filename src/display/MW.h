#pragma once

#include <QMainWindow>

// The one main window of the program: the sky, the bodies and their
// trajectories are drawn on its surface.
class MW : public QMainWindow {
    Q_OBJECT
public:
    explicit MW(QWidget* parent = nullptr);
};
