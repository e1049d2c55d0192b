#pragma once
// A battle with its party, dungeon and event list for the enemy, skill and formation tests, and a
// filter over the library's call recording.
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"

struct ContentRig {
    ContentRig();
    ~ContentRig();
    // Front slots 0..3 of the formation: roster index or 255.
    void SetFront(int s0, int s1, int s2, int s3);

    std::unique_ptr<CParty> party;
    CDungeon dungeon;
    std::unique_ptr<CEventList> events;
    CBattle battle;
};

// Runs `body` with the recording on and returns the calls whose operation is in `ops` (all when empty).
template <typename Body>
std::vector<RecordedCall> RecordCalls(Body body, const std::vector<std::string>& ops = {}) {
    ClearRecordedCalls();
    StartRecording();
    body();
    StopRecording();
    std::vector<RecordedCall> kept;
    for (const RecordedCall& c : GetRecordedCalls()) {
        bool keep = ops.empty();
        for (const std::string& op : ops) keep = keep || c.op == op;
        if (keep) kept.push_back(c);
    }
    ClearRecordedCalls();
    return kept;
}

// "Op(a, b, ...)" for readable comparisons.
std::string DescribeCall(const RecordedCall& call);
std::vector<std::string> DescribeCalls(const std::vector<RecordedCall>& calls);

// The headless, seeded library shared by every test executable.
void StartHeadlessLibraryOnceForContent();
