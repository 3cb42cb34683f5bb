// The checks every level's tree passes, on the figures of the level this program is built for
// (LEVEL_IN_PLAY_ORDER, with LEVEL_SUITE_PREFIX naming its tests).
#include "LevelTreeChecks.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "LevelTreeWalk.h"

namespace level_test {

namespace {

// Looks at the matrix only, not at x and y, and compares exactly. The root does not pass, since
// its matrix is all zeros.
bool isIdentity(const cLevelNode& n) { return n.a == 1 && n.b == 0 && n.c == 0 && n.d == 1; }

// Gives the first entry of that name, or null when the row has none, so callers assert before they
// use it. The pointer goes into the row's own list.
const cSpecialNode* firstSpecial(const cLevelFigures& f, const std::string& name) {
    for (const cSpecialNode& s : f.specials) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// Xors each byte in before multiplying, and the unsigned product wraps at 64 bits. The hash
// carries over from call to call, so the order of the calls is part of the result.
void mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
}

void mixNode(std::uint64_t& hash, const cLevelNode& n) {
    // The extra byte is the string's closing null, which marks where the name ends: without it,
    // name "ab" with type "c" would hash like name "a" with type "bc".
    mix(hash, n.name.data(), n.name.size() + 1);
    mix(hash, n.type.data(), n.type.size() + 1);
    for (double v : {n.x, n.y, n.a, n.b, n.c, n.d}) {
        // The bit pattern is hashed, not the value, so even 0.0 and -0.0 differ here, though ==
        // calls them equal.
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
        mix(hash, &bits, sizeof bits);
    }
    // The count goes in ahead of the children, so turning a node's sibling into its child changes
    // the hash even when the nodes are still visited in the same order. The fixed 64-bit type
    // keeps the result independent of the width of size_t.
    const std::uint64_t children = n.children.size();
    mix(hash, &children, sizeof children);
    for (const cLevelNode& child : n.children) mixNode(hash, child);
}

}  // namespace

std::uint64_t fingerprint(const cLevelNode& root) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    mixNode(hash, root);
    return hash;
}

TEST_P(cLevelTreeChecks, EveryNodeIsThePinnedOne) {
    // Both values are compared as text, so that a failure prints a literal ready to paste into the
    // table. The padding keeps leading zeros, giving 16 digits in every case.
    std::ostringstream actual;
    actual << "0x" << std::hex << std::setw(16) << std::setfill('0') << fingerprint(m_root) << "ULL";
    std::ostringstream pinned;
    pinned << "0x" << std::hex << std::setw(16) << std::setfill('0') << m_figures.fingerprint << "ULL";
    EXPECT_EQ(actual.str(), pinned.str()) << m_figures.label << ": the tree changed; if on purpose, pin the new fingerprint";
}

TEST_P(cLevelTreeChecks, RootAndTotals) {
    EXPECT_EQ(m_root.name, m_figures.rootName);
    EXPECT_EQ(m_root.type, "movie clip");
    EXPECT_EQ(m_root.x, 0.0);
    EXPECT_EQ(m_root.y, 0.0);
    EXPECT_TRUE(m_root.a == 0 && m_root.b == 0 && m_root.c == 0 && m_root.d == 0);
    ASSERT_EQ(m_root.children.size(), m_figures.rootChildren);

    std::map<std::string, int> types;
    std::vector<int> perDepth;
    int allZero = 0;
    int emptyClips = 0;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        ++types[n.type];
        // Grows the list when a new depth is met, with zeros in between. It ends up as long as the
        // deepest level needs, so the comparison below also fails on a node deeper than the row's
        // last figure.
        if (perDepth.size() <= static_cast<std::size_t>(depth)) perDepth.resize(static_cast<std::size_t>(depth) + 1);
        ++perDepth[static_cast<std::size_t>(depth)];
        if (n.a == 0 && n.b == 0 && n.c == 0 && n.d == 0) ++allZero;
        if (!isClip(n)) {
            EXPECT_TRUE(n.children.empty()) << n.name;
        } else if (n.children.empty()) {
            ++emptyClips;
            EXPECT_EQ(n.name, "_FLD_BONUS_breakeble_tmp_tmp_expl_box");
        }
    });
    EXPECT_EQ(types["movie clip"], m_figures.movieClips);
    EXPECT_EQ(types["graphic"], m_figures.graphics);
    EXPECT_EQ(types["bitmap"], m_figures.bitmaps);
    EXPECT_EQ(types["shape"], m_figures.shapes);
    // The four lookups above insert a missing type with a count of 0, so the map has at least four
    // entries by now; a larger size means a type other than these.
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(perDepth, m_figures.perDepth);
    EXPECT_EQ(allZero, 1) << "only the root has the all-zero matrix";
    EXPECT_EQ(emptyClips, m_figures.emptyClips);
}

TEST_P(cLevelTreeChecks, EachCallGivesItsOwnTree) {
    cLevelNode first = m_figures.tree();
    // The fixture built m_root with an earlier call. The test changes this second tree at several
    // depths, then asks for a third: if the calls shared any of the changed nodes, the changes
    // would show in it.
    ASSERT_TRUE(sameTree(first, m_root));
    // What the builder and any other caller may do to its tree.
    const cSpecialNode* bonus = firstSpecial(m_figures, "BONUS_CONTAINER");
    ASSERT_NE(bonus, nullptr);
    first.a = 1;
    first.d = 1;
    first.children.at(m_figures.specials.front().index).y += 1;
    auto& entries = first.children.at(bonus->index).children;
    entries.erase(entries.begin());
    // Renames a node two levels below the root, so that sharing deeper down than the root's own
    // children is noticed too.
    for (cLevelNode& child : first.children) {
        if (!child.children.empty()) {
            child.children.front().name = "changed";
            break;
        }
    }
    const cLevelNode second = m_figures.tree();
    EXPECT_TRUE(sameTree(second, m_root));
}

TEST_P(cLevelTreeChecks, EveryClipNameStandsForOneComposition) {
    std::map<std::string, const cLevelNode*> firstOf;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        if (!isClip(n) || depth == 0) return;
        // The first clip of a name becomes the model, and emplace leaves it in place when the name
        // comes again. The map holds pointers into m_root, which must stay unchanged during the
        // walk.
        auto [it, fresh] = firstOf.emplace(n.name, &n);
        if (fresh) return;
        const cLevelNode& model = *it->second;
        EXPECT_EQ(n.type, model.type) << n.name;
        // The clips' own position and matrix are not compared, because one composition may be
        // placed many times. A failed assert leaves only the lambda: it guards the index into the
        // model's children, and the walk goes on.
        ASSERT_EQ(n.children.size(), model.children.size()) << n.name;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            EXPECT_TRUE(sameTree(n.children[i], model.children[i])) << n.name << " child " << i;
        }
    });
    EXPECT_EQ(firstOf.size(), m_figures.compositions);
}

// Positions are multiples of 0.05, a negative one written 0.001 nearer zero (-15 as -14.999);
// matrix values are multiples of 1/65536.
TEST_P(cLevelTreeChecks, NumbersStandInTheirWrittenForms) {
    walk(m_root, [&](const cLevelNode& n, int) {
        EXPECT_TRUE(isPositionForm(n.x)) << n.name << " x " << n.x;
        EXPECT_TRUE(isPositionForm(n.y)) << n.name << " y " << n.y;
        // For example, the sign tube's 1.251953125 is 82048/65536.
        for (double v : {n.a, n.b, n.c, n.d}) EXPECT_TRUE(isMatrixForm(v)) << n.name << " " << v;
    });
}

// Every special node at its root index, with the identity, and with the play objects' own
// parts; the special names occur nowhere else.
TEST_P(cLevelTreeChecks, SpecialNodes) {
    std::map<std::string, int> expected;
    for (const cSpecialNode& s : m_figures.specials) {
        SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(s.index));
        ++expected[s.name];
        const cLevelNode& n = m_root.children.at(s.index);
        EXPECT_EQ(n.name, s.name);
        EXPECT_EQ(n.type, "movie clip");
        // Compared exactly, so the row must hold the number in its written form: -209.899 in level
        // 1, not -209.9.
        EXPECT_EQ(n.x, s.x);
        EXPECT_EQ(n.y, s.y);
        EXPECT_TRUE(isIdentity(n));
        // Has to stop the test on a mismatch, because the branches below read children[0] without
        // a check of their own. The collectables' container has no branch here; CollectablesByKind
        // looks into it.
        ASSERT_EQ(n.children.size(), s.children);
        const std::string name = s.name;
        if (name == "_FLD_LEVEL_Finish") {
            const cLevelNode& picture = n.children[0];
            EXPECT_EQ(picture.name, "_FLD_INTERFACE_bitmaps_finish_png");
            EXPECT_EQ(picture.type, "bitmap");
            EXPECT_TRUE(picture.x == 0 && picture.y == 0 && isIdentity(picture));
        } else if (name == "_FLD_BONUS__savePoint") {
            const cLevelNode& post = n.children[0];
            EXPECT_EQ(post.name, "_worlds__Construct___savepoint");
            EXPECT_EQ(post.x, -9.199);
            EXPECT_EQ(post.y, -123.099);
            EXPECT_TRUE(isIdentity(post));
            ASSERT_EQ(post.children.size(), 2u);
            EXPECT_EQ(post.children[0].name, "_worlds_bitmaps_sign_tube_jpg");
            EXPECT_EQ(post.children[0].d, 1.251953125);
            EXPECT_EQ(post.children[1].name, "_worlds_bitmaps_sign_save_png");
        } else if (name == "car_container") {
            const cLevelNode& empty = n.children[0];
            EXPECT_EQ(empty.name, "_FLD_BUGGY_mcEmpty_ins");
            EXPECT_TRUE(empty.x == 0 && empty.y == 0 && isIdentity(empty));
            ASSERT_EQ(empty.children.size(), 2u);
            for (const cLevelNode& shape : empty.children) EXPECT_EQ(shape.type, "shape");
        }
    }
    std::map<std::string, int> atRoot;
    std::map<std::string, int> below;
    walk(m_root, [&](const cLevelNode& n, int depth) {
        // Uses count, not [], because [] would add every visited name to the expected map.
        // Comparing the tallies afterwards catches a special node at the root that the row does
        // not list.
        if (expected.count(n.name) != 0) ++(depth == 1 ? atRoot : below)[n.name];
    });
    EXPECT_EQ(atRoot, expected);
    EXPECT_TRUE(below.empty());
}

TEST_P(cLevelTreeChecks, CollectablesByKind) {
    const cSpecialNode* bonus = firstSpecial(m_figures, "BONUS_CONTAINER");
    ASSERT_NE(bonus, nullptr);
    std::map<std::string, int> kinds;
    for (const cLevelNode& entry : m_root.children.at(bonus->index).children) {
        ++kinds[entry.name];
        EXPECT_EQ(entry.type, "movie clip") << entry.name;
        EXPECT_EQ(entry.children.size(), 1u) << entry.name;
    }
    // Whole maps are compared, so a kind missing on either side fails as well as a wrong count.
    EXPECT_EQ(kinds, m_figures.collectables);
}

TEST_P(cLevelTreeChecks, EveryPictureNamesAnAtlasFrame) {
    std::ifstream in(std::string(ROVANEL_SOURCE_DIR) + "/assets/atlas-frames.txt");
    // Without the list, every picture would be reported as missing from the atlas, so the test
    // ends here.
    ASSERT_TRUE(in.good());
    std::set<std::string> frames;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) frames.insert(line);
    }
    std::set<std::string> pictures;
    walk(m_root, [&](const cLevelNode& n, int) {
        if (n.type != "bitmap") return;
        // The set counts a picture once however often it is used: level 1 has 553 bitmap nodes but
        // 72 pictures. The frame check below runs for each node, so a missing frame is reported at
        // each use.
        pictures.insert(n.name);
        EXPECT_EQ(frames.count(n.name), 1u) << n.name;
    });
    EXPECT_EQ(pictures.size(), m_figures.pictures);
}

// The prefix is a macro: one more macro level lets it expand before the test names are pasted.
#define LEVEL_TREE_CHECKS_ON(prefix) \
    INSTANTIATE_TEST_SUITE_P(prefix, cLevelTreeChecks, ::testing::Values(&levelFigures(LEVEL_IN_PLAY_ORDER)))
// Passes a single row by address, so each check above runs once in this program, on a tree that
// the fixture builds anew for it.
LEVEL_TREE_CHECKS_ON(LEVEL_SUITE_PREFIX);

}  // namespace level_test
