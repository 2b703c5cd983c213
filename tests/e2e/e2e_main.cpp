// The end-to-end driver: starts the real quonta.exe and looks at it from
// outside. Usage: quonta_e2e [--quonta=PATH] [--other=PATH] [gtest options];
// PATH defaults to quonta.exe next to the driver; --other names the build for
// the other architecture, which the cases that pass a settings file between
// the two builds need.
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "Session.h"
#include "WineTest.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int I = 1; I < argc; ++I)
        if (std::strncmp(argv[I], "--quonta=", 9) == 0)
            SetQuontaPath(argv[I] + 9);
        else if (std::strncmp(argv[I], "--other=", 8) == 0)
            SetOtherQuontaPath(argv[I] + 8);
    WineTest::Prepare();
    return RUN_ALL_TESTS();
}
