/*
 * Runs the drawing and sound steps in turn on the folder given as the one argument, inside
 * Guarded, whose result decides the exit code.
 */
#include "art/subjects.h"
#include "base/error.h"
#include "base/log.h"

int main(int argc, char** argv) {
    using namespace tamrel;
    const bool drawn = Guarded([&] {
        if (argc != 2) throw Error("usage: tamrel-sample-art SOURCE");
        art::DrawInterface(argv[1]);
        art::DrawLandscapes(argv[1]);
        art::DrawTreasures(argv[1]);
        art::ComposeSounds(argv[1]);
        art::DrawGround(argv[1]);
        art::DrawScenery(argv[1]);
        art::DrawFigures(argv[1]);
        art::DrawSculptures(argv[1]);
    });
    return drawn ? 0 : 1;
}
