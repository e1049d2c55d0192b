/*
 * Makes no story scene: each id asked for here gets nullptr.
 */
#include "events/story_scenes.h"

CEvent* CreateStoryFloor3(int id, CEventList* list) {
    (void)id;
    (void)list;
    return nullptr;
}
