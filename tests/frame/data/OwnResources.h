/*
 * Gives a test an application whose data comes from archives in a temporary folder: Supply zips a
 * text with the password, and SupplyArchive stores any bytes as they are, so that broken archives
 * can be supplied too.
 */
#pragma once

#include <fstream>

#include <gtest/gtest.h>

#include "platform/Zip.h"
#include "support/DataApp.h"
#include "support/TempDir.h"

/// An application whose tables and stages are only those that the test supplies.
class OwnResources : public testing::Test {
protected:
    static constexpr const char* kPassword = "pw";

    // Spells kPassword as UTF-16 bytes, low byte first: 70 00 is p and 77 00 is w. Change both
    // together.
    OwnResources() { GameManager::Instance()->m_zipCode = "70007700"; }

    void SupplyArchive(const std::string& path, std::string_view bytes) {
        const std::filesystem::path file = folder / (path + ".zip");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    void Supply(const std::string& path, std::string_view text) {
        SupplyArchive(path, platform::ZipOneEntry("text", text, kPassword));
    }

    // Must stay declared before the application, which takes its path when it is built.
    TempDir folder;
    DataApp app{{}, DataApp::ResourcesWithoutData(folder.Path())};
};
