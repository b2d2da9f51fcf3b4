#include "records/SgfText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "records/RecordLines.h"
#include "records/RecordWords.h"
#include "records/TextLines.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

constexpr int32_t SgfConnectLength = 5;
constexpr int32_t MostNesting = 100;  // variations inside variations
constexpr int32_t MostWrittenSide = 26;
constexpr size_t MostIdLetters = 32;  // longer names are none the reader takes, and errors cut them
constexpr std::string_view OpeningComment = "opening move";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The properties a game is made of; every other one, comments included, is read past and
// not kept, so that a collection takes little more memory than its text.
constexpr std::string_view KeptIds[] = {"GM", "RU", "SZ", "PB", "PW", "RE",
                                        "TE", "B",  "W",  "AB", "AW", "AE"};

// The properties only a game's root node holds: one in any other node, or twice in the
// root, is a game that begins inside another one that was broken off.
constexpr std::string_view RootIds[] = {"FF", "GM", "SZ"};

// A kept property: its first value, and how many it has.
struct TProperty {
    std::string Id;
    std::string Value;
    size_t Values = 0;
    int32_t Line;
};

struct TNode {
    std::vector<TProperty> Properties;
    int32_t Line;
    bool Commented = false;    // it has a comment, C[...]
    bool OpeningMark = false;  // its first comment is C[opening move]
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

bool IsOneOf(std::string_view id, const auto& ids) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Whether a value, fed byte by byte, is "opening move" between blanks; nothing of it kept.
class TOpeningMatch {
public:
    void Feed(char c) {
        if (failed_ || (matched_ == 0 && IsBlank(c))) return;
        if (matched_ < OpeningComment.size() && c == OpeningComment[matched_])
            ++matched_;
        else
            failed_ = failed_ || matched_ < OpeningComment.size() || !IsBlank(c);
    }
    bool Matched() const { return !failed_ && matched_ == OpeningComment.size(); }

private:
    size_t matched_ = 0;
    bool failed_ = false;
};

// Reads the collection's syntax; what the properties mean is TGameReader's. The nodes of a
// tree's main line (the first variation at every branch) go to a handler as they are read.
class TParser {
public:
    using TNodeHandler = std::function<void(TNode&&)>;

    explicit TParser(std::string_view text) : text_(text) {
        if (text_.starts_with(ByteOrderMark)) at_ = ByteOrderMark.size();
    }

    // Checks the syntax of the whole text, keeping nothing; the number of game trees.
    size_t CountTrees() {
        size_t trees = 0;
        while (NextTree(nullptr)) ++trees;
        if (trees == 0) throw ERecordError(0, "the text holds no SGF game");
        return trees;
    }

    // Reads the next game tree, its main line to `handler` (nothing is kept without one);
    // false past the last.
    bool NextTree(const TNodeHandler* handler) {
        SkipSpace();
        if (at_ == text_.size()) return false;
        if (Peek() != '(') Fail("an SGF collection holds only game trees \"(;...)\"");
        treeLine_ = line_;
        rootRead_ = false;
        Tree(handler, 1);
        return true;
    }

    int32_t Line() const { return line_; }

    // Blanks and line ends before the next tree.
    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(Peek())) Advance();
    }

private:
    [[noreturn]] void Fail(const std::string& why) const { throw ERecordError(line_, why); }

    // The '\0' at the end matches none of the characters tested for, so most loops stop by
    // themselves. Value accepts any character, a real '\0' too, and must compare at_ with the
    // size.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // Needs a character left to take. A "\r\n" pair counts as one line: the '\r' sees the '\n'
    // behind it and leaves the counting to it.
    void Advance() {
        const char c = text_[at_++];
        if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
    }

    // "(" nodes, then variations, ")"; the nodes of the main line go to the handler.
    void Tree(const TNodeHandler* handler, int32_t depth) {
        if (depth > MostNesting)
            Fail("variations are nested more than " + std::to_string(MostNesting) + " deep");
        Advance();  // "("
        SkipSpace();
        if (Peek() != ';') Fail("a game tree begins with a node, \";\"");
        while (Peek() == ';') {
            TNode node = Node(handler != nullptr);
            if (handler != nullptr) (*handler)(std::move(node));
            SkipSpace();
        }
        for (bool first = true; Peek() == '('; first = false) {
            Tree(first ? handler : nullptr, depth + 1);
            SkipSpace();
        }
        if (Peek() != ')') Fail("a game tree is not closed with \")\"");
        Advance();
    }

    TNode Node(bool keep) {
        TNode node{{}, line_};
        const bool root = !rootRead_;
        rootRead_ = true;
        uint32_t rootIds = 0;  // a bit for each of RootIds the node holds
        Advance();             // ";"
        for (SkipSpace(); IsUpper(Peek()) || IsLower(Peek()); SkipSpace())
            Property(keep, node, root, rootIds);
        return node;
    }

    // A property's name: its capital letters (the small ones of old files do not count),
    // at most MostIdLetters of them.
    std::string Id() {
        std::string id;
        while (IsUpper(Peek()) || IsLower(Peek())) {
            if (IsUpper(Peek()) && id.size() < MostIdLetters) id.push_back(Peek());
            Advance();
        }
        return id;
    }

    // Keeps a property the reader takes, at most two of one name (a second move is an error
    // the reader names); a comment only as whether it marks an opening move.
    void Property(bool keep, TNode& node, bool root, uint32_t& rootIds) {
        const int32_t line = line_;
        const std::string id = Id();
        if (id.empty()) Fail("a property is named in capital letters");
        CheckRoot(id, line, root, rootIds);
        SkipSpace();
        if (Peek() != '[') Fail("the property " + Excerpt(id) + " has no value \"[...]\"");
        const auto same = [&](const TProperty& p) { return p.Id == id; };
        const bool kept = keep && IsOneOf(id, KeptIds) &&
                          std::count_if(node.Properties.begin(), node.Properties.end(), same) < 2;
        const bool comment = keep && id == "C" && !node.Commented;
        TProperty property{kept ? id : std::string(), {}, 0, line};
        TOpeningMatch opening;
        for (; Peek() == '['; SkipSpace(), ++property.Values) {
            if (kept && property.Values == 0) {
                property.Value.reserve(ValueLength());
                Value([&](char c) { property.Value.push_back(c); });
            } else if (comment && property.Values == 0) {
                Value([&](char c) { opening.Feed(c); });
            } else {
                Value([](char) {});
            }
        }
        if (comment) {
            node.Commented = true;
            node.OpeningMark = opening.Matched();
        }
        if (kept) node.Properties.push_back(std::move(property));
    }

    // A root property outside the root, or twice in it: the tree read so far was cut off,
    // and another game began in its middle.
    void CheckRoot(std::string_view id, int32_t line, bool root, uint32_t& rootIds) const {
        const auto* found = std::find(std::begin(RootIds), std::end(RootIds), id);
        if (found == std::end(RootIds)) return;
        const uint32_t bit = 1U << (found - std::begin(RootIds));
        if (root && (rootIds & bit) == 0) {
            rootIds |= bit;
            return;
        }
        throw ERecordError(line, "the game tree of line " + std::to_string(treeLine_) +
                                     " is broken off: another game (" + std::string(id) +
                                     "[...]) begins inside it");
    }

    // The bytes of the value "[...]" that begins here, its escapes included: room enough.
    size_t ValueLength() const {
        size_t end = at_ + 1;
        while (end < text_.size() && text_[end] != ']') end += text_[end] == '\\' ? 2 : 1;
        return std::min(end, text_.size()) - at_ - 1;
    }

    // "[...]" to `take` a byte at a time: a backslash takes the next character as it is, and
    // a line end after one is no part of the value.
    template <class Take>
    void Value(const Take& take) {
        const int32_t opened = line_;
        Advance();  // "["
        while (at_ < text_.size() && Peek() != ']') {
            if (Peek() == '\\') {
                Advance();
                if (at_ == text_.size()) break;
                const char c = Peek();
                Advance();
                if (c == '\r' && Peek() == '\n') Advance();
                if (c != '\n' && c != '\r') take(c);
                continue;
            }
            take(Peek());
            Advance();
        }
        if (at_ == text_.size()) throw ERecordError(opened, "a value \"[...\" is never closed");
        Advance();  // "]"
    }

    std::string_view text_;
    size_t at_ = 0;
    int32_t line_ = 1;
    int32_t treeLine_ = 1;
    bool rootRead_ = false;
};

// Gives the first property of that name, or nullptr. The pointer is into the node and lasts no
// longer than it.
const TProperty* Find(const TNode& node, std::string_view id) {
    for (const TProperty& p : node.Properties) {
        if (p.Id == id) return &p;
    }
    return nullptr;
}

std::string FirstValue(const TNode& node, std::string_view id) {
    const TProperty* p = Find(node, id);
    return p != nullptr ? p->Value : std::string();
}

// The first value, moved out of the node.
std::string TakeValue(TNode& node, std::string_view id) {
    for (TProperty& p : node.Properties) {
        if (p.Id == id) return std::move(p.Value);
    }
    return {};
}

// A coordinate letter: a-z for 0-25, A-Z for 26-51.
std::optional<int32_t> LetterIndex(char c) {
    if (IsLower(c)) return c - 'a';
    // 'c' is 2 and 'C' is 28.
    if (IsUpper(c)) return c - 'A' + 26;
    return std::nullopt;
}

char IndexLetter(int32_t index) {
    return static_cast<char>(index < 26 ? 'a' + index : 'A' + index - 26);
}

// Makes a game of one tree's main line, a node at a time.
class TGameReader {
public:
    void Read(TNode&& node) {
        if (!rootRead_) ReadRoot(node);
        rootRead_ = true;
        if (!ReadMove(node)) return;
        opening_ = opening_ && node.OpeningMark;
        if (opening_) ++game_.OpeningMoves;
    }

    // The game, its result not yet known: the replay that checks it gives it.
    TSgfGame& Game() { return game_; }
    // The line of each move read.
    const TRecordLines& Lines() const { return where_; }

private:
    void ReadRoot(TNode& root) {
        if (const TProperty* gm = Find(root, "GM"); gm != nullptr && FirstValue(root, "GM") != "4")
            throw ERecordError(gm->Line, "GM[" + Excerpt(FirstValue(root, "GM")) +
                                             "] is another game; gomoku is GM[4]");
        if (const TProperty* ru = Find(root, "RU"); ru != nullptr && FirstValue(root, "RU") != "0")
            throw ERecordError(ru->Line, "rule RU[" + Excerpt(FirstValue(root, "RU")) +
                                             "] is not played by Gridmoor, which plays RU[0] "
                                             "only: five or more in a row win");
        ReadSize(root);
        TGameRecord& record = game_.Record;
        record.ConnectLength = SgfConnectLength;
        record.BeginTile = btCross;
        record.PlayerType[0] = record.PlayerType[1] = ptHuman;
        game_.Black = TakeValue(root, "PB");
        game_.White = TakeValue(root, "PW");
        game_.Result = TakeValue(root, "RE");
        game_.Termination = TakeValue(root, "TE");
    }

    // SZ[n] or SZ[columns:rows].
    void ReadSize(const TNode& root) {
        const TProperty* sz = Find(root, "SZ");
        if (sz == nullptr) throw ERecordError(root.Line, "the game gives no board size, SZ[...]");
        const std::string value = FirstValue(root, "SZ");
        const size_t colon = value.find(':');
        // Both views point into value. With no colon, substr takes the whole text and rows repeats
        // columns: "20" is 20 by 20, and "20:18" is 20 columns by 18 rows.
        const std::string_view columns = std::string_view(value).substr(0, colon);
        const std::string_view rows =
            colon == std::string::npos ? columns : std::string_view(value).substr(colon + 1);
        if (!IsDigits(columns) || !IsDigits(rows))
            throw ERecordError(sz->Line, "SZ[" + Excerpt(value) +
                                             "] is no board size (SZ[20] or "
                                             "SZ[columns:rows])");
        // A number too long for int64_t becomes the largest one, for CheckBoardSize to judge.
        const int64_t x = ParseInteger<int64_t>(columns).value_or(INT64_MAX);
        const int64_t y = ParseInteger<int64_t>(rows).value_or(INT64_MAX);
        CheckBoardSize(value, x, y, sz->Line);
        game_.Record.SizeX = static_cast<int32_t>(x);
        game_.Record.SizeY = static_cast<int32_t>(y);
    }

    // The node's move, when it has one; false for a node without.
    bool ReadMove(const TNode& node) {
        const TProperty* move = nullptr;
        for (const TProperty& p : node.Properties) {
            if (p.Id == "AB" || p.Id == "AW" || p.Id == "AE")
                throw ERecordError(p.Line, "setup stones (" + p.Id +
                                               "[...]) are not played by Gridmoor: a game is "
                                               "its moves, B first");
            if (p.Id != "B" && p.Id != "W") continue;
            if (move != nullptr) throw ERecordError(p.Line, "a node holds more than one move");
            move = &p;
        }
        if (move == nullptr) return false;
        const size_t number = game_.Record.Moves.size() + 1;
        const char* toMove = number % 2 == 1 ? "B" : "W";
        if (move->Id != toMove)
            throw ERecordError(move->Line, "move " + std::to_string(number) + " is " + move->Id +
                                               "'s, but B and W take turns, B first");
        const std::string& value = move->Value;
        if (value.empty())
            throw ERecordError(move->Line, "a pass, " + move->Id + "[], is not played by Gridmoor");
        const std::optional<int32_t> col = value.size() == 2 ? LetterIndex(value[0]) : std::nullopt;
        const std::optional<int32_t> row = value.size() == 2 ? LetterIndex(value[1]) : std::nullopt;
        if (move->Values != 1 || !col || !row)
            throw ERecordError(move->Line, move->Id + "[" + Excerpt(value) +
                                               "] is not a cell (two letters, the column first)");
        CheckMoveCount(game_.Record, number, move->Line);
        game_.Record.Moves.push_back({*row, *col});
        where_.Moves.push_back(move->Line);
        return true;
    }

    TSgfGame game_;
    TRecordLines where_;
    bool rootRead_ = false;
    bool opening_ = true;
};

// The reverse of what Value undoes: "a]b" is written as "a\]b". Without it a "]" in a name would
// end the value early.
std::string Escaped(std::string_view value) {
    std::string text;
    for (const char c : value) {
        if (c == ']' || c == '\\') text.push_back('\\');
        text.push_back(c);
    }
    return text;
}

}  // namespace

// Skips the same mark and white space as TParser, then asks for no more than the "(", so a text
// that passes can still fail to parse.
bool LooksLikeSgf(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return text.starts_with('(');
}

namespace {

// A game read, with the lines of its moves, its number (from 1) and the line its tree begins on.
using TGameStep =
    std::function<void(TSgfGame&, const TRecordLines&, size_t number, int32_t treeLine)>;

// Runs `step`, naming game `number` in its error when the collection holds several.
void InGame(size_t number, size_t trees, int32_t treeLine, const std::function<void()>& step) {
    try {
        step();
    } catch (const ERecordError& error) {
        if (trees == 1) throw;
        const int32_t line = error.Line() != 0 ? error.Line() : treeLine;
        throw ERecordError(line, "game " + std::to_string(number) + ": " + error.Reason());
    }
}

// Reads the games one by one, each handed to `step` and then let go; the number of games.
// The whole text's syntax is checked first, as its errors come before any game's.
size_t ForEachGame(std::string_view text, const TGameStep& step) {
    const size_t trees = TParser(text).CountTrees();
    TParser parser(text);
    for (size_t number = 1; number <= trees; ++number) {
        parser.SkipSpace();
        const int32_t treeLine = parser.Line();
        InGame(number, trees, treeLine, [&] {
            TGameReader reader;
            const TParser::TNodeHandler read = [&](TNode&& node) { reader.Read(std::move(node)); };
            parser.NextTree(&read);
            step(reader.Game(), reader.Lines(), number, treeLine);
        });
    }
    return trees;
}

}  // namespace

size_t ReadSgfGames(std::string_view text, const TSgfReplay& replay, const TSgfTake& take) {
    return ForEachGame(text,
                       [&](TSgfGame& game, const TRecordLines& lines, size_t number, int32_t) {
                           game.Record.Result = replay(game.Record, &lines);
                           take(std::move(game), number);
                       });
}

std::vector<TSgfGame> ReadSgfText(std::string_view text) {
    std::vector<TSgfGame> games;
    ReadSgfGames(text, ReplayedResult,
                 [&](TSgfGame&& game, size_t) { games.push_back(std::move(game)); });
    return games;
}

std::optional<TSgfGame> ReadSgfGame(std::string_view text, int32_t loaded, const TSgfReplay& replay,
                                    size_t& count) {
    std::optional<TSgfGame> kept;
    TRecordLines keptLines;
    int32_t keptLine = 0;
    count = ForEachGame(
        text, [&](TSgfGame& game, const TRecordLines& lines, size_t number, int32_t treeLine) {
            if (number != static_cast<size_t>(loaded)) {
                game.Record.Result = replay(game.Record, &lines);
                return;
            }
            kept = std::move(game);
            keptLines = lines;
            keptLine = treeLine;
        });
    // The game being loaded is replayed last, so that it is the one left on Game.
    if (kept) {
        InGame(static_cast<size_t>(loaded), count, keptLine,
               [&] { kept->Record.Result = replay(kept->Record, &keptLines); });
    }
    return kept;
}

std::string WriteSgfText(const TSgfGame& game) {
    const TGameRecord& record = game.Record;
    // Comes before the SGF limits below, which are narrower than those of a record.
    CheckRecordSettings(record);
    if (record.ConnectLength != SgfConnectLength)
        throw ERecordError(0, "SGF holds only games of lines of five, and this one is played to " +
                                  std::to_string(record.ConnectLength));
    if (record.SizeX > MostWrittenSide || record.SizeY > MostWrittenSide)
        throw ERecordError(0,
                           "SGF names cells with the letters a to z, so boards up to 26 x 26, "
                           "and this one has " +
                               std::to_string(record.SizeX) + " columns and " +
                               std::to_string(record.SizeY) + " rows");
    // A square board gets the short form; otherwise columns go before rows, as ReadSize expects.
    const std::string size = record.SizeX == record.SizeY ? std::to_string(record.SizeX)
                                                          : std::to_string(record.SizeX) + ":" +
                                                                std::to_string(record.SizeY);
    std::string out = "(;FF[4]GM[4]SZ[" + size + "]RU[0]";
    if (!game.Black.empty()) out += "PB[" + Escaped(game.Black) + "]";
    if (!game.White.empty()) out += "PW[" + Escaped(game.White) + "]";
    if (!game.Result.empty()) out += "RE[" + Escaped(game.Result) + "]";
    if (!game.Termination.empty()) out += "TE[" + Escaped(game.Termination) + "]";
    out += "\n";
    for (size_t i = 0; i < record.Moves.size(); ++i) {
        const TCellPos cell = record.Moves[i];
        // The colour follows from the place in the list, so BeginTile plays no part. Row 1, column
        // 2 is written as "cb".
        out += std::string(";") + (i % 2 == 0 ? "B[" : "W[") + IndexLetter(cell.Col) +
               IndexLetter(cell.Row) + "]";
        // The mark is the text Read compares with OpeningComment, so the two must stay alike for
        // the count to survive a round trip.
        if (i < game.OpeningMoves) out += "C[opening move]";
        // Breaks the line after the last opening move. With none, i + 1 is at least 1 and never
        // matches.
        if (i + 1 == game.OpeningMoves) out += "\n";
    }
    out += ")\n";
    return out;
}

}  // namespace gridmoor
