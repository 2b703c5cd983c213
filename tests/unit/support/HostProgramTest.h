// A host test of the whole program: every host backend back at its start, a
// folder of the test's own for the settings file, and the program's start-up
// and end as its entry runs them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/HostDialogs.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "host/HostLaunch.h"
#include "host/HostShellFiles.h"
#include "host/HostStdCtrls.h"
#include "support/IniTestFiles.h"
#include "support/StartUp.h"

class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        IniTest::ResetTestPlatform();
        HostGui::Reset();
        HostForms::Reset();
        HostDialogs::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
        HostStdCtrls::Reset();
    }
    void TearDown() override { Stop(); }

    // The whole start-up sequence, with the settings file this test wrote.
    void Start(const std::string& Settings = "") {
        if (!Settings.empty()) IniTest::WriteBytes(IniPath(), Settings);
        App = StartUp::MainWindow(IniPath());
        StartUp::Finish(*App);
    }
    void Stop() { StartUp::End(App); }
    // The close's save, and the file it leaves.
    std::string SaveAndRead() {
        bool CanClose = true;
        Form1->FormCloseQuery(Form1, CanClose);
        EXPECT_TRUE(CanClose);
        return IniTest::ReadBytes(IniPath());
    }
    AnsiString IniPath() const { return Folder.Path("quonta.ini"); }

    IniTest::TTempFolder Folder;
    std::unique_ptr<TApplication> App;
};
