// recorder.exe, the program the tests put into slots: copies of it where a test
// wants them, and the lines its starts append to one log.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../recorder/RecorderLog.h"

// A copy of recorder.exe (built next to the driver) at Path, its folder made
// when missing.
::testing::AssertionResult PlaceRecorder(const std::string& Path);
// The same at a path the ANSI code page may not hold.
::testing::AssertionResult PlaceRecorder(const std::wstring& Path);

// The log that every recorder started from now on writes to; the program under
// test passes the variable naming it on to what it starts.
class StartLog {
public:
    explicit StartLog(const std::string& Path);
    ~StartLog();
    StartLog(const StartLog&) = delete;
    StartLog& operator=(const StartLog&) = delete;

    std::vector<StartRecord> Records() const;
    // Waits until the log holds at least Count records.
    ::testing::AssertionResult WaitFor(size_t Count) const;

private:
    std::string FPath;
};

// Waits until no process that Parent started is left, so that every start it
// made has written its record.
::testing::AssertionResult ChildrenEnded(DWORD Parent);
