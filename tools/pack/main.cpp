#include <cstdio>

#include <fmt/core.h>

#include "pack/pack.h"

int main(int argc, char** argv) {
    if (argc != 3 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: tamrel-pack SOURCE OUT\n");
        return 2;
    }
    try {
        tamrel::Pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tamrel-pack: {}\n", failure.what());
        return 1;
    }
}
