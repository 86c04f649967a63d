/*
 * Pins the byte layout of the ranking messages and the behaviour of the reader that receives them.
 * A message starts with eight bytes that tell its type, and numbers follow with the lowest byte
 * first. ExpectBytes checks writing and reading together, by writing again what the processor
 * hands to its subscriber. The later tests feed damaged packets, JSON entries and nicknames, where
 * bad input must be refused as a whole.
 */
#include "protocol/ranking_messages.h"

#include "protocol/nickname.h"
#include "protocol/packet_processor.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ruvenhall {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Pairs of hexadecimal digits, with blanks anywhere between the pairs.
Bytes Hex(const std::string& text) {
    // Blanks separate words and each word is cut into pairs, so "0200 7B" gives 02, 00 and 7B. A
    // word needs an even number of digits, or its last one becomes a byte of its own.
    Bytes bytes;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        for (std::size_t place = 0; place < word.size(); place += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word.substr(place, 2), nullptr, 16)));
    return bytes;
}

// A fresh writer for each call, so the result holds this message alone.
template <class Message>
Bytes Written(const Message& message) {
    MessageWriter writer;
    writer.Write(message);
    return writer.bytes;
}

/// The message is written as these bytes, and what is read from them is written as them again.
template <class Message>
void ExpectBytes(const Message& message, const std::string& hex) {
    SCOPED_TRACE(Message::Name);
    EXPECT_EQ(Written(message), Hex(hex));
    // Stays empty if the subscriber is not called, so a message that is not recognised fails the
    // last comparison.
    Bytes rewritten;
    PacketProcessor processor;
    processor.Subscribe<Message>([&](const Message& read) { rewritten = Written(read); });
    processor.ReadAll(Hex(hex));
    EXPECT_EQ(rewritten, Hex(hex));
}

// No two numbers are alike, so fields written in the wrong order change the bytes. 0x0102 and the
// long NickTime reveal the byte order, and -2 the handling of negative numbers.
PlayerSummary Summary() {
    PlayerSummary summary;
    summary.NickName = "한A";
    summary.Version = "V";
    summary.Version2 = "W";
    summary.OS = "O";
    summary.Country = 1;
    summary.HighStage = 0x0102;
    summary.HighSoldierLevel = 3;
    summary.HighSoldierTranscend = 4;
    summary.HighSoldierEnchant = 5;
    summary.Attribute_Attack_All = 6;
    summary.Attribute_HP_All = 7;
    summary.Attribute_Critical_All = 8;
    summary.Attribute_CriticalDamage_All = 9;
    summary.Attribute_SkillInvoke_All = 10;
    summary.Attribute_SkillDamage_All = 11;
    summary.Item_Rank = {0x11, 0x12, 0x13, 0x14, 0x15, -2};
    summary.SoldeirList = "1,2";
    summary.Country2 = "KR";
    summary.NickTime = 0x0807060504030201;
    summary.paycount = 0x20;
    summary.paylist = "";
    summary.RADComplete = 0x21;
    summary.RADClick = 0x22;
    summary.Honor = "7";
    summary.Carat = "8";
    summary.SoulStone = "9";
    return summary;
}

// A text is its length in four bytes and then its UTF-8. The length counts bytes: the two
// characters here take four.
const std::string Nick = " 04000000 ED959C41 ";
const std::string Version = " 01000000 56 ";
const std::string Version2 = " 01000000 57 ";
const std::string Os = " 01000000 4F ";
const std::string Country2 = " 02000000 4B52 ";
const std::string NickTime = " 0102030405060708 ";
// The six item ranks follow the attributes without a count of their own, and -2 appears as
// FEFFFFFF. The soldier list comes last, as a text.
const std::string Progress =
    " 01000000 02010000 03000000 04000000 05000000"
    " 06000000 07000000 08000000 09000000 0A000000 0B000000"
    " 11000000 12000000 13000000 14000000 15000000 FEFFFFFF 03000000 312C32 ";
// The empty paylist is just a length of zero. RADComplete and RADClick take eight bytes each,
// while paycount takes four.
const std::string Wallet =
    " 20000000 00000000 2100000000000000 2200000000000000"
    " 01000000 37 01000000 38 01000000 39 ";

const std::string ListHash = " A423DBC0F07BE483 ";
// These strings are built from one another when the program starts, in the order written, so each
// part has to stand above its first use.
const std::string ListHead = ListHash + " 00000000 0500000000000000 ";
const std::string OwnEntry = " FFFFFFFFFFFFFFFF 2A00000000000000 11000000 02000000 4D65 ";
// The list has a count of two bytes, here 2, followed by the texts "{}" and "". After the player's
// own entry comes the time, where 256 ticks read 00 01.
const std::string ListReply = ListHead + " 0200 02000000 7B7D 00000000 " + OwnEntry + " 0001000000000000 ";

TEST(RankingMessages, RequestsHaveTheirBytes) {
    // The requests share one summary but order its parts differently, and some leave parts out:
    // NickTime is missing here, and the version check carries three texts alone.
    ExpectBytes(RequestRankData_v32{Summary()},
                "788FA69245F518E6" + Nick + Progress + Version + Os + Country2 + Version2 + Wallet);
    ExpectBytes(RequestRankListData_v32{Summary()}, "50D7F380C9F1997A" + Nick + Version + NickTime +
                                                        Version2 + Os + Progress + Country2 + Wallet);
    ExpectBytes(RequestReflashRankData_v32{Summary()}, "8196D7007350203E" + Nick + Progress + Version + Os +
                                                           Country2 + NickTime + Version2 + Wallet);
    ExpectBytes(RequestCheckServerVersionData_v32{Summary()}, "A3184B8C3062024E" + Version + Version2 + Os);
}

TEST(RankingMessages, RepliesHaveTheirBytes) {
    ExpectBytes(ResponseInputData_v32{{ErrorCode::SameNickname, 0x0201}},
                "369799F3D5677BCE EA030000 0102000000000000");
    // Error codes are signed: 9CFFFFFF is -100.
    ExpectBytes(ResponseReflashRankData_v32{{ErrorCode::Invalid, 0}},
                "C56678F73C8594B1 9CFFFFFF 0000000000000000");
    // MaxTicks is the highest time that can be read back; the bad packets below include the value
    // one above it.
    ExpectBytes(ResponseCheckServerVersion_v32{{ErrorCode::LowVersion2, DateTime::MaxTicks}},
                "D7A1D3C124CF42DE F0030000 FF3F37F47528CA2B");
    ExpectBytes(
        ResponseRankListData_v32{{ErrorCode::Success, 5}, {{"{}", ""}, {-1, 42, 17, "Me"}, DateTime(256)}},
        ListReply);
}

// Keeps the address of the reply it was handed instead of a copy, so the tests can tell whether
// the processor reuses one object.
struct Reading : testing::Test {
    Reading() {
        processor.Subscribe<ResponseRankListData_v32>([this](const auto& reply) {
            latest = &reply;
            ++handled;
        });
    }

    PacketProcessor processor;
    const ResponseRankListData_v32* latest = nullptr;
    int handled = 0;
};

TEST_F(Reading, APacketsMessagesAreHandledInOrderIntoOneObjectUntilOneIsUnknown) {
    processor.ReadAll(Hex(ListReply));
    const auto* first = latest;
    const std::string emptyList =
        ListHead + "0000 0100000000000000 0200000000000000 03000000 FDFFFFFF 0000000000000000";
    // One reply came before, and the packet's first two are handled before the unknown type
    // throws, which makes three. The reply after it is not reached.
    EXPECT_THROW(processor.ReadAll(Hex(ListReply + emptyList + " 0123456789ABCDEF " + ListReply)),
                 BadMessage);

    EXPECT_EQ(handled, 3);
    EXPECT_EQ(latest, first);
    // The object is reused, so the two entries of the earlier reply must be gone.
    EXPECT_TRUE(latest->RankDataInfo.TopRankList.empty());
    // A negative count is the empty text.
    EXPECT_EQ(latest->RankDataInfo.MyRank, (RankDataInfo2{1, 2, 3, ""}));
}

TEST_F(Reading, ABadMessageLeavesTheCachedReplyAsItWas) {
    const std::string time = " 0000000000000000 ";
    // Each packet is wrong in one place: a count of 65,535 entries, a text of 2,147,483,647 bytes,
    // C080 as a forbidden long form of the zero character, a time one tick past the maximum, and a
    // time of -1.
    std::vector<Bytes> bad = {
        Hex(ListHead + "FFFF" + OwnEntry + time),                           // more entries than bytes
        Hex(ListHead + "0100 FFFFFF7F 41" + OwnEntry + time),               // a text longer than the rest
        Hex(ListHead + "0100 02000000 C080" + OwnEntry + time),             // not UTF-8
        Hex(ListHead + "0000" + OwnEntry + "004037F47528CA2B"),             // past the calendar
        Hex(ListHash + "00000000 FFFFFFFFFFFFFFFF 0000" + OwnEntry + time), // before it
    };
    const Bytes good = Hex(ListReply);
    // Adds every cut-off beginning of the good packet, from one byte up to all but the last. The
    // empty packet is left out.
    for (auto end = good.begin() + 1; end != good.end(); ++end)
        bad.emplace_back(good.begin(), end);

    processor.ReadAll(good);
    for (const Bytes& packet : bad) {
        EXPECT_THROW(processor.ReadAll(packet), BadMessage) << testing::PrintToString(packet);
        // Holds only if a message is read to its end before it replaces the cached reply.
        EXPECT_EQ(Written(*latest), good);
    }
    EXPECT_EQ(handled, 1);
}

TEST(RankEntry, IsReadFromJsonOrNotAtAll) {
    const RankDataInfo2 entry{2, 340, 17, "가\"b"};
    EXPECT_EQ(entry.ToJson(), R"({"Rank":2,"Stage":340,"Flag":17,"NickName":"가\"b"})");
    EXPECT_EQ(RankDataInfo2::FromJson(entry.ToJson()), entry);
    // Missing members keep their defaults and unknown ones are skipped, whereas a wrong type, a
    // number out of range or anything but an object spoils the entry.
    EXPECT_EQ(RankDataInfo2::FromJson(R"({"Stage":9,"Other":[1]})"), (RankDataInfo2{0, 9, 0, ""}));
    for (const char* broken :
         {"", "{", "[]", "7", R"({"Rank":"1"})", R"({"Stage":1e300})", R"({"NickName":3})"})
        EXPECT_FALSE(RankDataInfo2::FromJson(broken)) << broken;
}

TEST(Nickname, HasAtMostTenAdmittedCharacters) {
    // The limit counts characters, not bytes: the ten Hangul syllables take 30 bytes and pass.
    for (const char* good : {"Abc123", "가나다라마바사아자차", "Ñüßẞ", "Привет", "ひらカナー漢", "ไทย"})
        EXPECT_TRUE(IsWellFormedNickname(good)) << good;
    // Eleven letters are one too many, and × and ø are refused although ü and ß pass. The last
    // three are broken UTF-8: a two-byte form of A, a character cut short, and a stray
    // continuation byte.
    for (const char* bad :
         {"ABCDEFGHIJK", "a b", "[ff0000]a", "a×b", "ø", "😀", "a\xC1\x81", "\xEA\xB0", "a\x80"})
        EXPECT_FALSE(IsWellFormedNickname(bad)) << bad;
}

} // namespace
} // namespace ruvenhall
