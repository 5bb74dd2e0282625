#pragma once

#include "files/AppSettings.h"

#include <QObject>

// The application object: home of the application-wide settings and of the
// commands of the menu bar. Exactly one exists; everything reaches it through
// App::instance(). The start-up sequence and the menu commands are added to
// this class by the application shell.
class App : public QObject, public AppSettings {
    Q_OBJECT
public:
    static App& instance();

private:
    App();
};
