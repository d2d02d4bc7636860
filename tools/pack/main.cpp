#include <cstdio>

#include <fmt/core.h>

#include "pack/pack.h"

int main(int argc, char** argv) {
    const bool hasUrl = argc == 5 && std::string_view(argv[3]) == "--url";
    if ((argc != 3 && !hasUrl) || argv[1][0] == '-') {
        fmt::print(stderr, "usage: tamrel-pack SOURCE OUT [--url ADDRESS]\n");
        return 2;
    }
    try {
        tamrel::Pack(argv[1], argv[2], hasUrl ? argv[4] : "");
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tamrel-pack: {}\n", failure.what());
        return 1;
    }
}
