// A tiny engine of the protocol for the referee's tests. Its first word says
// how it behaves when asked for a move: "legal" plays the first empty cell in
// row-major order; "hang" never answers; "crash" exits with status 3;
// "garbage" answers a line that is no move; "flood" a line of 100000 digits; "occupied" plays a
// cell that holds a stone (an empty one while there is none); "offboard" plays one column right of
// the board; "endless" sends bytes without a line end and never ends them; "late MS" waits MS
// milliseconds before its first move, then plays legal; "setsid FILE" starts a child in a
// session of its own that sleeps forever, appends its pid to FILE, then plays legal;
// "refuse-again FILE" plays legal when FILE is missing and makes it, and answers START with
// ERROR when it is there; "quiet" plays legal without its MESSAGE line; "chatty" plays legal
// after three MESSAGE lines in the form the genre's engines report their searches in. Every
// other command gets what the legal engine says.
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TBoard {
    int Cols = 0;
    int Rows = 0;
    std::vector<int> Cells;  // row-major; 0 empty, 1 this engine, 2 the opponent

    void Reset(int cols, int rows) {
        Cols = cols;
        Rows = rows;
        Cells.assign(static_cast<size_t>(cols * rows), 0);
    }
    void Put(int x, int y, int who) {
        if (x >= 0 && y >= 0 && x < Cols && y < Rows)
            Cells[static_cast<size_t>(y * Cols + x)] = who;
    }
    int Find(bool taken) const {
        for (size_t i = 0; i < Cells.size(); ++i) {
            if ((Cells[i] != 0) == taken) return static_cast<int>(i);
        }
        return -1;
    }
};

void Reply(const std::string& line) { std::cout << line << "\n" << std::flush; }

// The mode's number or file name, for "late" and "setsid".
std::string argument;
bool movedYet = false;

void StartHiddenChild() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        for (int fd = 0; fd < 3; ++fd) ::close(fd);
        for (;;) ::pause();
    }
    std::ofstream(argument, std::ios::app) << child << "\n";
}

void Move(TBoard& board, const std::string& mode) {
    if (mode == "late" && !movedYet) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
    }
    movedYet = true;
    if (mode == "hang") {
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    if (mode == "crash") std::exit(3);
    if (mode == "garbage") return Reply("MOVE 7 7 please");
    if (mode == "flood") return Reply(std::string(100000, '7'));
    if (mode == "endless") {
        std::cout << std::string(100000, '7') << std::flush;
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    if (mode == "offboard") return Reply(std::to_string(board.Cols) + ",0");
    int cell = mode == "occupied" ? board.Find(true) : -1;
    if (cell < 0) cell = board.Find(false);
    board.Put(cell % board.Cols, cell / board.Cols, 1);
    const std::string move =
        std::to_string(cell % board.Cols) + "," + std::to_string(cell / board.Cols);
    if (mode == "chatty") {
        for (int depth = 1; depth <= 3; ++depth)
            Reply("MESSAGE depth " + std::to_string(depth) + " ev 0 n " +
                  std::to_string(depth * 100) + " n/s 100000 tm " + std::to_string(depth) + " pv " +
                  move);
    }
    if (mode != "quiet") Reply("MESSAGE playing cell " + std::to_string(cell));
    Reply(move);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "legal";
    if (argc > 2) argument = argv[2];
    std::cerr << "stub " << mode << " starts" << std::endl;
    if (mode == "setsid") StartHiddenChild();
    TBoard board;
    std::string line;
    bool inBoard = false;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int x = 0, y = 0, f = 0;
        if (inBoard) {
            if (line == "DONE") {
                inBoard = false;
                Move(board, mode);
            } else if (std::sscanf(line.c_str(), "%d,%d,%d", &x, &y, &f) == 3) {
                board.Put(x, y, f);
            }
        } else if (mode == "refuse-again" && line.rfind("START", 0) == 0 &&
                   std::ifstream(argument).good()) {
            Reply("ERROR not again");
        } else if (std::sscanf(line.c_str(), "START %d", &x) == 1) {
            if (mode == "refuse-again") std::ofstream{argument};
            board.Reset(x, x);
            Reply("OK");
        } else if (std::sscanf(line.c_str(), "RECTSTART %d,%d", &x, &y) == 2) {
            board.Reset(x, y);
            Reply("OK");
        } else if (line == "BEGIN") {
            Move(board, mode);
        } else if (std::sscanf(line.c_str(), "TURN %d,%d", &x, &y) == 2) {
            board.Put(x, y, 2);
            Move(board, mode);
        } else if (line == "BOARD") {
            board.Reset(board.Cols, board.Rows);
            inBoard = true;
        } else if (line == "END") {
            return 0;
        } else if (line.rfind("INFO", 0) != 0) {
            Reply("UNKNOWN " + line);
        }
    }
    return 0;
}
