// marshwick: the game's entry point.
#include "game/Registration.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) {
    mw::Application app;
    game::registerGame(app);
    return app.run(argc, argv);
}
