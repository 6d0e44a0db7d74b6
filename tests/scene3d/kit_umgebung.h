#pragma once
// The 3-D kit and the data-file stack fresh for each test: host files, and a
// failure handler that keeps the messages instead of ending the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene3d/datenformat.h"
#include "scene3d/kit/kit.h"

class Kit3D_Umgebung : public ::testing::Test {
protected:
    static inline std::vector<std::string> meldungen;
    static void Merken(const char* m) { meldungen.push_back(m); }

    void SetUp() override
    {
        Kit3D_Reset();
        Df_Reset();
        Kit3D_Filesystem_Set({Kit3D_Host_Load, Kit3D_Host_Save});
        Kit3D_Failure_Handler_Set(Merken);
        meldungen.clear();
    }
    void TearDown() override
    {
        Df_Reset();
        Kit3D_Reset();
    }
};
