#include "app/App.h"

#include <QPrinter>

App& App::instance()
{
    // Created on first use and kept for the life of the process, so windows
    // and tests reach the same settings without any start-up ceremony.
    static App* const theApp = new App();
    return *theApp;
}

App::App() = default;
App::~App() = default;
