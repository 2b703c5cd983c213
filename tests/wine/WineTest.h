// What every test program under Wine needs around GoogleTest: failures
// printed without OutputDebugStringA, and a crash that ends the program at
// once instead of waiting for a debugger nobody will attach.
#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace WineTest {

// GoogleTest's own printer hands every failure to OutputDebugStringA, which
// raises an exception; under Wine on qemu the raise kills the process. This
// printer is the same but for that call.
class FailurePrinter : public ::testing::TestEventListener {
public:
    explicit FailurePrinter(::testing::TestEventListener* Inner) : FInner(Inner) {}

    void OnTestPartResult(const ::testing::TestPartResult& Result) override {
        if (Result.type() == ::testing::TestPartResult::kSuccess) return;
        std::printf("%s:%d: %s\n%s\n", Result.file_name() ? Result.file_name() : "unknown file",
                    Result.line_number(), Result.type() == ::testing::TestPartResult::kSkip ? "Skipped" : "Failure",
                    Result.message());
        std::fflush(stdout);
    }

    void OnTestProgramStart(const ::testing::UnitTest& U) override { FInner->OnTestProgramStart(U); }
    void OnTestIterationStart(const ::testing::UnitTest& U, int I) override { FInner->OnTestIterationStart(U, I); }
    void OnEnvironmentsSetUpStart(const ::testing::UnitTest& U) override { FInner->OnEnvironmentsSetUpStart(U); }
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest& U) override { FInner->OnEnvironmentsSetUpEnd(U); }
    void OnTestSuiteStart(const ::testing::TestSuite& S) override { FInner->OnTestSuiteStart(S); }
    void OnTestStart(const ::testing::TestInfo& T) override { FInner->OnTestStart(T); }
    void OnTestEnd(const ::testing::TestInfo& T) override { FInner->OnTestEnd(T); }
    void OnTestSuiteEnd(const ::testing::TestSuite& S) override { FInner->OnTestSuiteEnd(S); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
    void OnTestCaseStart(const ::testing::TestCase& C) override { FInner->OnTestCaseStart(C); }
    void OnTestCaseEnd(const ::testing::TestCase& C) override { FInner->OnTestCaseEnd(C); }
#endif
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest& U) override { FInner->OnEnvironmentsTearDownStart(U); }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest& U) override { FInner->OnEnvironmentsTearDownEnd(U); }
    void OnTestIterationEnd(const ::testing::UnitTest& U, int I) override { FInner->OnTestIterationEnd(U, I); }
    void OnTestProgramEnd(const ::testing::UnitTest& U) override { FInner->OnTestProgramEnd(U); }

private:
    std::unique_ptr<::testing::TestEventListener> FInner;
};

inline LONG WINAPI ReportCrash(EXCEPTION_POINTERS* E) {
    std::printf("crashed: exception %08lx at %p\n", static_cast<unsigned long>(E->ExceptionRecord->ExceptionCode),
                E->ExceptionRecord->ExceptionAddress);
    std::fflush(stdout);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Call after InitGoogleTest.
inline void Prepare() {
    SetUnhandledExceptionFilter(ReportCrash);
    auto& Listeners = ::testing::UnitTest::GetInstance()->listeners();
    Listeners.Append(new FailurePrinter(Listeners.Release(Listeners.default_result_printer())));
}

}  // namespace WineTest
