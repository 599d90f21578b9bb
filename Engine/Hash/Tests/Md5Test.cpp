/*
 * Compares Md5::Compute with known digests.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Hash/Md5.h"

using Engine::Hash::Md5;

TEST(Md5Test, ComputesTheMd5OfTheUtf8Bytes) {
    struct Case {
        // The 80-digit case exceeds MD5's 64-byte block and so needs a second one; the last case
        // has bytes above 0x7F, which must not be sign-extended.
        std::string text;
        std::string digest;
    };
    // RFC 1321's test suite, plus text beyond ASCII.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xc3\xa4", "8419b71c87a225a2c70b50486fbee545"},
    };
    for (const Case& c : cases) EXPECT_EQ(Md5::Compute(c.text), c.digest) << c.text;
    // Nothing may carry over from one call to the next.
    EXPECT_EQ(Md5::Compute("abc"), Md5::Compute("abc"));
    EXPECT_NE(Md5::Compute("abc"), Md5::Compute("abd"));
}
