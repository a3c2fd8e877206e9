#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"zenarch-server: the room service Zenarch's online games meet through"};
    CLI11_PARSE(app, argc, argv);
    std::fprintf(stderr, "zenarch-server: not built yet\n");
    return 1;
}
