// A settings file of its own for each test, in a fresh temporary directory.
#pragma once
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "state/app_state.h"
#include "app/startup.h"
#include "platform/system.h"

class SettingsFileTest : public testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char pattern[] = "/tmp/hanafuda-test-XXXXXX";
        dir = mkdtemp(pattern);
        std::snprintf(SettingsPath, PathSize, "%s/hanafuda.ini", dir.c_str());
        std::snprintf(ProgramDirectory, PathSize, "%s", dir.c_str());
        InstanceFolder = dir.c_str();  // running-copy locks go with the directory
    }
    void TearDown() override {
        InstanceFolder = "/tmp";
        for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
        std::remove(dir.c_str());
    }
    // The file's whole text, as the program's own section.
    void WriteSettings(const std::string& lines) {
        FILE* f = std::fopen(SettingsPath, "wb");
        ASSERT_TRUE(f);
        std::fputs(("[HANAFUDA_8B]\n" + lines).c_str(), f);
        std::fclose(f);
    }
    std::string ReadBack() {
        std::string text;
        FILE* f = std::fopen(SettingsPath, "rb");
        if (!f) return text;
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
        return text;
    }
};
