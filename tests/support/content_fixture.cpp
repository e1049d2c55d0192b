/*
 * Wires a battle to a party, dungeon and event list on the headless library, and turns recorded
 * calls into text for comparison. The constructor empties the formation and then fills the front
 * with roster members 0 to 3; the destructor unhooks the battle again.
 */
#include "support/content_fixture.h"

#include <cstdio>

#include "support/dungeon_fixture.h"

ContentRig::ContentRig() {
    StartHeadlessLibraryOnce();
    party = std::make_unique<CParty>();
    events = std::make_unique<CEventList>();
    battle.party = party.get();
    battle.dungeon = &dungeon;
    battle.eventList = events.get();
    for (int i = 0; i < kFormationSize; ++i) party->formation[i] = 255;
    SetFront(0, 1, 2, 3);
}

ContentRig::~ContentRig() {
    // The battle, declared last, is destroyed first, and by then holds none of these pointers.
    battle.party = nullptr;
    battle.dungeon = nullptr;
    battle.eventList = nullptr;
}

void ContentRig::SetFront(int s0, int s1, int s2, int s3) {
    party->formation[0] = s0;
    party->formation[1] = s1;
    party->formation[2] = s2;
    party->formation[3] = s3;
}

std::string DescribeCall(const RecordedCall& call) {
    std::string s = call.op + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        char buf[64];
        // Seventeen significant digits keep any two different doubles apart in the text.
        std::snprintf(buf, sizeof buf, "%s%.17g", i == 0 ? "" : ", ", call.args[i]);
        s += buf;
    }
    if (!call.text.empty()) s += (call.args.empty() ? "\"" : ", \"") + call.text + "\"";
    return s + ")";
}

std::vector<std::string> DescribeCalls(const std::vector<RecordedCall>& calls) {
    std::vector<std::string> out;
    for (const RecordedCall& c : calls) out.push_back(DescribeCall(c));
    return out;
}

void StartHeadlessLibraryOnceForContent() {
    StartHeadlessLibraryOnce();
}
