// main() of the unit-test programs that run under Wine.
#include "WineTest.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    WineTest::Prepare();
    return RUN_ALL_TESTS();
}
