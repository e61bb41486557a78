// Хромакод: a code-breaking duel against the computer.

#include "Application.h"
#include "Program.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    CreateProgram(application);
    return application.Run();
}
