// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the inputs kept in a folder through a fuzz target, so that every
// case the fuzzers ever found stays an ordinary test.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder of inputs>\n";
        return 2;
    }
    int n = 0;
    for (const auto& entree : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(entree.path(), std::ios::binary);
        const std::vector<char> octets{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
        ++n;
    }
    std::cout << n << " inputs replayed\n";
    return n > 0 ? 0 : 1;
}
