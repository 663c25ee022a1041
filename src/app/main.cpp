#include "app/Game.h"

int main() {
    Orvanstead::Game game({});
    game.Tick();
}
