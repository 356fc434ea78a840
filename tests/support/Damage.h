#pragma once

#include <random>
#include <string>

/// The bytes cut short, or with a few of them changed, dropped or added.
inline std::string Damaged(std::string bytes, std::mt19937& random) {
    for (auto edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 8) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, 1 + random() % 8); break;
            case 2: bytes.insert(at, 1, static_cast<char>(random())); break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random() % 8)); break;
        }
    }
    return bytes;
}
