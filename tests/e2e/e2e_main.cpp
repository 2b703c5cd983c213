// The end-to-end driver: starts the real quonta.exe and looks at it from
// outside. Usage: quonta_e2e [--quonta=PATH] [gtest options]; PATH defaults
// to quonta.exe next to the driver.
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "Session.h"
#include "WineTest.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int I = 1; I < argc; ++I)
        if (std::strncmp(argv[I], "--quonta=", 9) == 0) SetQuontaPath(argv[I] + 9);
    WineTest::Prepare();
    return RUN_ALL_TESTS();
}
