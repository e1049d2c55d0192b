#pragma once
// Image and sound sets that more than one skill loads: an enemy's skill often borrows the whole art of a
// party skill. Each loads in index order onto the entries filled before, as the constructor would.
class CSpell;

// The images of skill 26, which skill 107 loads too.
void LoadSpell26Graphs(CSpell& spell);

// The images and sounds of skill 31, which skill 105 loads too.
void LoadSpell31Art(CSpell& spell);

// The images and sounds of skill 32, which skill 106 loads too.
void LoadSpell32Art(CSpell& spell);

// The images and sounds of skill 33, which skill 110 loads too.
void LoadSpell33Art(CSpell& spell);

// The images of skill 36, which skill 116 loads too.
void LoadSpell36Graphs(CSpell& spell);

// The images of skill 37, which skill 117 loads too.
void LoadSpell37Graphs(CSpell& spell);

// The images of skill 38, which skill 118 loads too.
void LoadSpell38Graphs(CSpell& spell);

// The images of skill 46, which skill 119 loads too.
void LoadSpell46Graphs(CSpell& spell);

// The images of skill 47, which skill 120 loads too.
void LoadSpell47Graphs(CSpell& spell);

// The images of skill 48, which skill 121 loads too.
void LoadSpell48Graphs(CSpell& spell);

// The images of skill 49, which skills 122 and 181 load too.
void LoadSpell49Graphs(CSpell& spell);

// The images of skill 51, which skills 146 and 149 load too.
void LoadSpell51Graphs(CSpell& spell);

// The images and sounds of skill 51, which skill 149 loads too (its images are LoadSpell51Graphs).
void LoadSpell51Art(CSpell& spell);

// The images and sounds of skill 52, which skill 147 loads too.
void LoadSpell52Art(CSpell& spell);

// The images and sounds of skill 53, which skill 148 loads too.
void LoadSpell53Art(CSpell& spell);

// The images and sounds of skill 56, which skill 134 loads too.
void LoadSpell56Art(CSpell& spell);

// The images and sounds of skill 57, which skill 135 loads too.
void LoadSpell57Art(CSpell& spell);

// The images and sounds of skill 58, which skill 136 loads too.
void LoadSpell58Art(CSpell& spell);

// The images and sounds of skill 66, which skill 174 loads too.
void LoadSpell66Art(CSpell& spell);

// The images and sounds of skill 69, which skill 176 loads too.
void LoadSpell69Art(CSpell& spell);

// The images and sounds of skill 87, which skill 183 loads too.
void LoadSpell87Art(CSpell& spell);

// The images and sounds of skill 88, which skill 184 loads too.
void LoadSpell88Art(CSpell& spell);

// The images and sounds of skill 89, which skill 185 loads too.
void LoadSpell89Art(CSpell& spell);

// The images and sounds of skill 96, which skill 187 loads too.
void LoadSpell96Art(CSpell& spell);

// The images and sounds of skill 97, which skill 188 loads too.
void LoadSpell97Art(CSpell& spell);

// The images and sounds of skill 99, which skill 190 loads too.
void LoadSpell99Art(CSpell& spell);

// The images of skill 111, which skill 127 loads too.
void LoadSpell111Graphs(CSpell& spell);
