/*
 * Runs the program and turns a failed start into a failing exit code.
 */
#include "app/application.h"
#include "app/module_table.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // Declared before `application`, so it is destroyed after it.
    const QApplication qt{argc, argv};
    tessel::CTessel2App application{tessel::app_modules()};
    return application.InitInstance() ? application.Run() : EXIT_FAILURE;
}
