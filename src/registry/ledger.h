#pragma once
// The ledger of content written as code: for each family (enemies, skills, events), which ids have
// their own class or row and which still stand in. It asks the factories; it knows no id of its own.
#include <string>
#include <vector>

enum class LedgerFamily { enemy, skill, event };

struct LedgerLine {
    LedgerFamily family;
    int id;
    bool built;  // its own class or row; false: a stand-in plays it
};

// Every id with a class, in id order.
std::vector<LedgerLine> EnemyLedger();  // 0..312
std::vector<LedgerLine> SkillLedger();  // the 426 skill ids with a class
std::vector<LedgerLine> EventLedger();  // the event ids with a class, town first, then floors 1..30

// "enemy 17 built", "skill 301 stand-in", "event 122 built".
std::string LedgerText(const LedgerLine& line);
