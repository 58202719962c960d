#include "core/common/zahlformat.h"

#include <gtest/gtest.h>

// The core's tests need no toolkit: they run as plain programs, on Windows too.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read numbers as German users see them, whatever the machine's settings.
    zahlformat::setzeDezimaltrenner(",");
    return RUN_ALL_TESTS();
}
