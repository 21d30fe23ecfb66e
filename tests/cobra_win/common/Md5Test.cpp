/*
 * Checks cobra_win::md5 against fixed hex digests. It covers short and long texts, inputs on both
 * sides of the padding limit, zero bytes and the handling of a null or negative-length buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MD5Crypto.h"

namespace {

std::string md5_of(const std::string& s)
{
    // The digest function takes an unsigned byte pointer and an int length, so std::string data is
    // cast on the way in.
    return cobra_win::md5(reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
}

} // namespace

TEST(Md5Test, ReferenceSuite)
{
    struct Case
    {
        std::string input;
        const char* digest;
    };
    const std::vector<Case> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // Prints the failing input with any mismatch, since the loop would otherwise hide which
        // case failed.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(c.digest, md5_of(c.input));
    }
}

TEST(Md5Test, PaddingBoundaries)
{
    // 55, 56 and 64 bytes straddle the one-block/two-block padding limit.
    EXPECT_EQ("ef1772b6dff9a122358552954ad0df65", md5_of(std::string(55, 'a')));
    EXPECT_EQ("3b0c8ac703f828b04c6c197006d17218", md5_of(std::string(56, 'a')));
    EXPECT_EQ("014842d480b571495a4a0363793f7367", md5_of(std::string(64, 'a')));
    const unsigned char zeros[3] = {0, 0, 0};
    // Zero bytes must be hashed as data, not taken as the end of the input.
    EXPECT_EQ("693e9af84d3dfcc71e640e005bdc5e2e", cobra_win::md5(zeros, 3));
}

TEST(Md5Test, EmptyInputWithoutBufferIsTheEmptyDigest)
{
    // A null buffer is allowed only with length 0. The two death checks show that a positive or
    // negative length aborts.
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", cobra_win::md5(nullptr, 0));
    EXPECT_DEATH(cobra_win::md5(nullptr, 3), "pBuf!=NULL && nLength>0.*MD5Crypto, line 141");
    const unsigned char one = 'a';
    EXPECT_DEATH(cobra_win::md5(&one, -1), "line 141");
}
