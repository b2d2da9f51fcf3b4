/*
 * Reads SGF collections into games and writes one game as SGF. TParser handles the syntax alone
 * and keeps the main line of each tree, then TGameReader gives the properties their meaning and
 * collects the moves. ReadSgfText passes each game to a replay function, whose answer becomes the
 * record's result; the RE text is carried along but not compared. Line numbers travel from the
 * parser through every step, so that errors can point into the text.
 */
#include "records/SgfText.h"

#include <cstdint>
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
// Tree calls itself for each level, so this bounds the stack a deeply nested text can use.
constexpr int32_t MostNesting = 100;  // variations inside variations
// Narrower than what is read: LetterIndex also takes capitals, up to index 51.
constexpr int32_t MostWrittenSide = 26;
constexpr std::string_view OpeningComment = "opening move";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Values holds at least one entry in a parsed property, as Property fails without a "[". ReadMove
// relies on that. Line is where the name begins.
struct TProperty {
    std::string Id;
    std::vector<std::string> Values;
    int32_t Line;
};

struct TNode {
    std::vector<TProperty> Properties;
    int32_t Line;
};

// The nodes of a game tree's main line: the first variation at every branch.
struct TTree {
    // Not empty in a finished tree, because Tree demands a ";" after the "(" and the outermost
    // call keeps its nodes. TGameReader takes the first as the root.
    std::vector<TNode> Nodes;
    int32_t Line;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Reads the collection's syntax; what the properties mean is TGameReader's.
class TParser {
public:
    explicit TParser(std::string_view text) : text_(text) {
        if (text_.starts_with(ByteOrderMark)) at_ = ByteOrderMark.size();
    }

    std::vector<TTree> Collection() {
        std::vector<TTree> trees;
        for (SkipSpace(); at_ < text_.size(); SkipSpace()) {
            if (Peek() != '(') Fail("an SGF collection holds only game trees \"(;...)\"");
            TTree tree{{}, line_};
            Tree(tree.Nodes, 1, true);
            trees.push_back(std::move(tree));
        }
        if (trees.empty()) throw ERecordError(0, "the text holds no SGF game");
        return trees;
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

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(Peek())) Advance();
    }

    // "(" nodes, then variations, ")"; the nodes are kept on the main line.
    void Tree(std::vector<TNode>& nodes, int32_t depth, bool kept) {
        if (depth > MostNesting)
            Fail("variations are nested more than " + std::to_string(MostNesting) + " deep");
        Advance();  // "("
        SkipSpace();
        if (Peek() != ';') Fail("a game tree begins with a node, \";\"");
        while (Peek() == ';') {
            TNode node = Node();
            // Side variations are parsed in full, so their syntax must be right, but their nodes
            // are dropped.
            if (kept) nodes.push_back(std::move(node));
            SkipSpace();
        }
        for (bool first = true; Peek() == '('; first = false) {
            // Only the first branch of a kept tree is kept: "(;B[aa](;W[bb])(;W[cc]))" leaves
            // B[aa] and W[bb]. Inside a dropped branch even the first one is dropped.
            Tree(nodes, depth + 1, kept && first);
            SkipSpace();
        }
        if (Peek() != ')') Fail("a game tree is not closed with \")\"");
        Advance();
    }

    TNode Node() {
        TNode node{{}, line_};
        Advance();  // ";"
        // Stops at the first character that is no letter, and leaves it to Tree to decide whether
        // that one fits.
        for (SkipSpace(); IsUpper(Peek()) || IsLower(Peek()); SkipSpace())
            node.Properties.push_back(Property());
        return node;
    }

    // An identifier's capital letters name it; the small ones of old files do not count.
    TProperty Property() {
        TProperty property{{}, {}, line_};
        while (IsUpper(Peek()) || IsLower(Peek())) {
            // "SiZe[20]" is thus read as SZ. A name in small letters only ends up empty and fails
            // below.
            if (IsUpper(Peek())) property.Id.push_back(Peek());
            Advance();
        }
        if (property.Id.empty()) Fail("a property is named in capital letters");
        SkipSpace();
        if (Peek() != '[') Fail("the property " + Excerpt(property.Id) + " has no value \"[...]\"");
        while (Peek() == '[') {
            property.Values.push_back(Value());
            SkipSpace();
        }
        return property;
    }

    // "[...]": a backslash takes the next character as it is, and a line end
    // after one is no part of the value.
    std::string Value() {
        // By the time a missing "]" is noticed, line_ is at the end of the text, so the line of
        // the "[" is kept for the error.
        const int32_t opened = line_;
        std::string value;
        Advance();  // "["
        while (at_ < text_.size() && Peek() != ']') {
            if (Peek() == '\\') {
                Advance();
                // A backslash as the very last character leaves nothing to take; the value then
                // fails as unclosed.
                if (at_ == text_.size()) break;
                const char c = Peek();
                Advance();
                // A "\r\n" after a backslash is one line end, so both characters go.
                if (c == '\r' && Peek() == '\n') Advance();
                if (c != '\n' && c != '\r') value.push_back(c);
                continue;
            }
            value.push_back(Peek());
            Advance();
        }
        if (at_ == text_.size()) throw ERecordError(opened, "a value \"[...\" is never closed");
        Advance();  // "]"
        return value;
    }

    std::string_view text_;
    size_t at_ = 0;
    int32_t line_ = 1;
};

// Gives the first property of that name, or nullptr. The pointer is into the node and lasts no
// longer than it.
const TProperty* Find(const TNode& node, std::string_view id) {
    for (const TProperty& p : node.Properties) {
        if (p.Id == id) return &p;
    }
    return nullptr;
}

// An absent property and an empty value both give "", so a caller that must tell them apart asks
// Find as well.
std::string FirstValue(const TNode& node, std::string_view id) {
    const TProperty* p = Find(node, id);
    return p != nullptr && !p->Values.empty() ? p->Values.front() : std::string();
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

// Makes a game of one tree's main line.
class TGameReader {
public:
    // Holds a reference, so the tree must outlive the reader.
    TGameReader(const TTree& tree) : tree_(tree) {}

    // The game, its result not yet known: the replay that checks it gives it.
    TSgfGame Read() {
        const TNode& root = tree_.Nodes.front();
        ReadRoot(root);
        bool opening = true;
        for (const TNode& node : tree_.Nodes) {
            if (!ReadMove(node)) continue;
            // Counts the unbroken run of marked moves from the start: with moves 1, 2 and 4 marked
            // the count is 2. Nodes without a move are passed over and do not end the run.
            opening = opening && Trim(FirstValue(node, "C")) == OpeningComment;
            if (opening) ++game_.OpeningMoves;
        }
        return game_;
    }

    // The line of each move read.
    const TRecordLines& Lines() const { return where_; }

private:
    void ReadRoot(const TNode& root) {
        // A root without GM is accepted, while an empty GM[] is refused because "" is not "4". RU
        // below works the same way.
        if (const TProperty* gm = Find(root, "GM"); gm != nullptr && FirstValue(root, "GM") != "4")
            throw ERecordError(gm->Line, "GM[" + Excerpt(FirstValue(root, "GM")) +
                                             "] is another game; gomoku is GM[4]");
        if (const TProperty* ru = Find(root, "RU"); ru != nullptr && FirstValue(root, "RU") != "0")
            throw ERecordError(ru->Line, "rule RU[" + Excerpt(FirstValue(root, "RU")) +
                                             "] is not played by Gridmoor, which plays RU[0] "
                                             "only: five or more in a row win");
        ReadSize(root);
        TGameRecord& record = game_.Record;
        // Line length, beginning tile and seats are set here and not read from the text.
        record.ConnectLength = SgfConnectLength;
        record.BeginTile = btCross;
        record.PlayerType[0] = record.PlayerType[1] = ptHuman;
        game_.Black = FirstValue(root, "PB");
        game_.White = FirstValue(root, "PW");
        game_.Result = FirstValue(root, "RE");
        game_.Termination = FirstValue(root, "TE");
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
        // Goes through every property, where Find would stop at the first, so that setup stones or
        // a second move in the node are noticed wherever they stand.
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
        // Odd moves are B's. The move list holds no colours, so a text out of turn has to be
        // refused here.
        const char* toMove = number % 2 == 1 ? "B" : "W";
        if (move->Id != toMove)
            throw ERecordError(move->Line, "move " + std::to_string(number) + " is " + move->Id +
                                               "'s, but B and W take turns, B first");
        const std::string value = move->Values.front();
        if (value.empty())
            throw ERecordError(move->Line, "a pass, " + move->Id + "[], is not played by Gridmoor");
        // The size is tested before the letters are touched. The column comes first, unlike in our
        // own format: "cb" is column 2, row 1, stored as {1, 2}. Whether the cell is on the board
        // is left to the replay.
        const std::optional<int32_t> col = value.size() == 2 ? LetterIndex(value[0]) : std::nullopt;
        const std::optional<int32_t> row = value.size() == 2 ? LetterIndex(value[1]) : std::nullopt;
        if (move->Values.size() != 1 || !col || !row)
            throw ERecordError(move->Line, move->Id + "[" + Excerpt(value) +
                                               "] is not a cell (two letters, the column first)");
        CheckMoveCount(game_.Record, number, move->Line);
        game_.Record.Moves.push_back({*row, *col});
        where_.Moves.push_back(move->Line);
        return true;
    }

    const TTree& tree_;
    TSgfGame game_;
    TRecordLines where_;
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

std::vector<TSgfGame> ReadSgfText(std::string_view text) {
    // Games are numbered from 1, so 0 holds none back and each is replayed in its turn.
    return ReadSgfText(text, 0, ReplayedResult);
}

std::vector<TSgfGame> ReadSgfText(std::string_view text, int32_t loaded, const TSgfReplay& replay) {
    // Must live through the whole function, as the readers and inGame refer to it.
    const std::vector<TTree> trees = TParser(text).Collection();
    std::vector<TSgfGame> games;
    TRecordLines loadedLines;
    // Runs `step` for game `number` (from 1), naming that game in its error.
    const auto inGame = [&](size_t number, const auto& step) {
        try {
            step();
        } catch (const ERecordError& error) {
            // A lone game needs no number, so its error passes unchanged. In a larger collection
            // an error without a line gets the line of the game's "(".
            if (trees.size() == 1) throw;
            const int32_t line = error.Line() != 0 ? error.Line() : trees[number - 1].Line;
            throw ERecordError(line, "game " + std::to_string(number) + ": " + error.Reason());
        }
    };
    for (const TTree& tree : trees) {
        // Each step adds one game or throws, so the size plus one is the number of this tree.
        const size_t number = games.size() + 1;
        inGame(number, [&] {
            TGameReader reader(tree);
            TSgfGame game = reader.Read();
            if (number == static_cast<size_t>(loaded))
                loadedLines = reader.Lines();
            else
                game.Record.Result = replay(game.Record, &reader.Lines());
            games.push_back(std::move(game));
        });
    }
    // The game being loaded is replayed last, so that it is the one left on Game.
    if (loaded >= 1 && static_cast<size_t>(loaded) <= games.size()) {
        TGameRecord& record = games[static_cast<size_t>(loaded) - 1].Record;
        inGame(static_cast<size_t>(loaded), [&] { record.Result = replay(record, &loadedLines); });
    }
    return games;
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
