// Writes the story as the story checks read it: every road of every scene in play order, page by
// page, with who stands on each side and who speaks. For writers: `build/tests/story_text > story.txt`.
#include <cstdio>

#include "events/frame/event_scene.h"
#include "support/story_record.h"

int main() {
    for (const StoryRoad& road : PlayedStory()) {
        std::printf("== event %d, %s (scene %d of the play order) ==\n", road.id, road.road.c_str(), road.order + 1);
        for (const StoryPage& p : road.pages) {
            const std::string& left = p.left.empty() ? "-" : p.left;
            const std::string& right = p.right.empty() ? "-" : p.right;
            std::printf("%5d %s [%s | %s]:", p.step, p.speaker.empty() ? "(unseen)" : p.speaker.c_str(),
                        left.c_str(), right.c_str());
            for (std::size_t i = 0; i < p.lines.size(); ++i) std::printf("%s %s", i == 0 ? "" : " /", p.lines[i].c_str());
            std::printf("\n");
        }
    }
    return 0;
}
