// End to end: a lone, weak member meets a floor-1 encounter and falls. The game-over sequence runs,
// its load screen brings back the save in slot 1, and the game goes on in the town.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/replay.h"
#include "party/equip.h"
#include "party/party.h"
#include "support/replay_tempdir.h"

namespace {

TEST(BattleReplay, ALoneWeakMemberLosesAndTheGameGoesOnInTown) {
    ScopedGameDir scratch("defeat");
    ReplayOptions options;
    options.seed = 7;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));

    // Only member 4 (the frailest fighter, whose blows do not get through) in the front row.
    const std::string partyPath = options.dir + "/save/data/A00.vqe";
    const std::string bytes = ReadTestFile(partyPath);
    CEquip equip;
    CParty party;
    party.SetEquip(&equip);
    ASSERT_TRUE(party.DecodePartyFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    for (int i = 0; i < 12; ++i) party.formation[i] = 255;
    party.formation[0] = 4;
    uint8_t out[kPartyFileSize];
    party.EncodePartyFile(out);
    ASSERT_TRUE(WriteTestFile(partyPath, std::string(reinterpret_cast<const char*>(out), kPartyFileSize)));

    // Slot 1 holds the new game as it stands (the only way on from a game over is a load).
    namespace fs = std::filesystem;
    const fs::path data = fs::path(options.dir) / "save/data";
    const fs::path slot = fs::path(options.dir) / "save/save1";
    for (const auto& entry : fs::directory_iterator(data)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("DD", 0) == 0) continue;
        if (name.rfind("DT", 0) == 0) name = "DS" + name.substr(2);
        fs::copy_file(entry.path(), slot / name, fs::copy_options::overwrite_existing);
    }

    std::string script = "300 -\n2 decide\n150 -\n"
                         "2 down\n10 -\n2 down\n10 -\n2 down\n10 -\n2 decide\n100 -\n"
                         "2 down\n10 -\n2 decide\n150 -\n"
                         "40 up keyM\n60 -\n";
    for (int i = 0; i < 300; ++i) script += "2 decide\n6 -\n";
    // Back out to the slot list whatever the decides above reached, then slot 1, "Load".
    script += "200 -\n2 cancel\n20 -\n2 cancel\n20 -\n2 cancel\n20 -\n";
    script += "2 decide\n30 -\n2 down\n10 -\n2 decide\n300 -\n";
    std::string error;
    ASSERT_TRUE(ParseReplayScript(script, options.input, error)) << error;
    options.frames = -1;
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    EXPECT_NE(s.find("\"screen\":\"town\""), std::string::npos) << s;
    EXPECT_NE(s.find("\"floor\":0,"), std::string::npos) << s;
    EXPECT_NE(s.find("\"battles\":0,"), std::string::npos) << s;
    // The slot's party is back, the fallen member whole again: member 4 joins at level 1 with HP
    // growth 6 and HP rate 360, so its HP is trunc(((1 + 6) * 6 + 12) * 3.60) = trunc(194.4) = 194.
    EXPECT_NE(s.find("\"formation\":[4,255,"), std::string::npos) << s;
    EXPECT_NE(s.find("{\"index\":4,\"level\":1,\"hp\":194,"), std::string::npos) << s;
}

}  // namespace
