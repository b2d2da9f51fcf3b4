#include "ui/GameFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "files/Exception.h"
#include "files/FileReplace.h"
#include "files/FileText.h"
#include "game/GameState.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "records/SgfText.h"
#include "ui/MenuItems.h"
#include "ui/NewGameQuestion.h"
#include "ui/Preferences.h"

namespace gridmoor {

namespace {

const QString RecordFilter = QStringLiteral("Gridmoor games (*.gridmoor)");
const QString PsqFilter = QStringLiteral("PSQ games (*.psq)");
const QString SgfFilter = QStringLiteral("SGF games (*.sgf)");
const QString AnyGameFilter =
    QStringLiteral("Gridmoor, PSQ and SGF games (*.gridmoor *.psq *.sgf)");
const QString AllFilesFilter = QStringLiteral("All files (*)");
const QString RecordSuffix = QStringLiteral("gridmoor");
const QString PsqSuffix = QStringLiteral("psq");
constexpr std::string_view ClipboardSource = "The clipboard";  // begins the sentence

// The folder of the last game file chosen.
const QString LastFolderKey = QStringLiteral("GameFiles/LastFolder");

QString LastFolder() {
    const QString folder = Preference(LastFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolder(const QString& path) {
    SetPreference(LastFolderKey, QFileInfo(path).absolutePath());
}

// A game that replacing would lose: moves made and not over.
bool GameInProgress() { return Game.MoveCount > 0 && Game.Outcome == goPlaying; }

struct TChosenFile {
    QString Path;  // empty when the dialog was cancelled
    QString Filter;
};

// The toolkit's own dialog rather than the desktop's, so that it is the same everywhere.
TChosenFile ChooseFile(QFileDialog& dialog, const QStringList& filters) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(LastFolder());
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().front();
    RememberFolder(path);
    return {path, dialog.selectedNameFilter()};
}

TChosenFile ChooseFileToOpen(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Open Game"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChooseFile(dialog, {AnyGameFilter, RecordFilter, PsqFilter, SgfFilter, AllFilesFilter});
}

// A name typed without an extension gets the one of the chosen filter.
TChosenFile ChooseFileToSave(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Save Game"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(RecordSuffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == PsqFilter ? PsqSuffix : RecordSuffix);
    });
    return ChooseFile(dialog, {RecordFilter, PsqFilter});
}

// The extension decides the format; a name with another one is written as the filter says.
bool SavesAsPsq(const TChosenFile& chosen) {
    const QString suffix = QFileInfo(chosen.Path).suffix().toLower();
    if (suffix == PsqSuffix || suffix == RecordSuffix) {
        return suffix == PsqSuffix;
    }
    return chosen.Filter == PsqFilter;
}

std::string LocalName(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string FileText(const QString& path) {
    const std::string name = path.toStdString();
    std::string text;
    int error = 0;
    const TReadResult result = ReadFileText(LocalName(path), text, error, MaxGameFileSize);
    if (result != TReadResult::Read) {
        throw Exception("Unable to read " + name + ": " +
                        ReadFailureText(result, error, MaxGameFileSize));
    }
    return text;
}

// The record's game loaded into Game with one replay, or the error box's text naming the
// source and Game as it was; `game` counts the games of an SGF collection from 1.
TGameRecord LoadGame(std::string_view text, std::string_view source, int32_t game = 1) {
    try {
        return LoadGameText(text, game);
    } catch (const ERecordError& error) {
        throw Exception(RecordErrorText(source, error));
    }
}

// The same checks and error as LoadGame, with Game left as it is: for a text that is to be
// found a game before the player is asked to end the one on the board.
void CheckGame(std::string_view text, std::string_view source) {
    try {
        (void)ReadGameText(text);
    } catch (const ERecordError& error) {
        throw Exception(RecordErrorText(source, error));
    }
}

// PSQ and SGF name the seats' programs, none of ours.
bool NamesSeats(std::string_view text) { return !LooksLikePsq(text) && !LooksLikeSgf(text); }

std::string GameText(const TGameRecord& record, bool psq, std::string_view fileName) {
    try {
        return psq ? WritePsqText(record) : WriteRecordText(record);
    } catch (const ERecordError& error) {
        throw Exception(RecordErrorText(fileName, error));
    }
}

// Written to a temporary file that is then renamed, so that no half record is ever left.
void SaveGameFile(const TGameRecord& record, const TChosenFile& chosen) {
    const std::string name = chosen.Path.toStdString();
    const std::string text = GameText(record, SavesAsPsq(chosen), name);
    if (const int error = ReplaceFileText(LocalName(chosen.Path), text)) {
        throw Exception("Unable to write to " + name + ": " + std::strerror(error));
    }
}

}  // namespace

TGameFiles::TGameFiles(TGameFilesHost host) : host_(std::move(host)) {}

void TGameFiles::CreateItems(QMenu* game) {
    OpenGame1 = AddItem(
        game, "Open Game...", [this] { OpenGame1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveGame1 = AddItem(
        game, "Save Game...", [this] { SaveGame1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    CopyGame1 = AddItem(
        game, "Copy Game", [this] { CopyGame1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteGame1 = AddItem(
        game, "Paste Game", [this] { PasteGame1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
}

void TGameFiles::OpenGame1Click() {
    if (GameInProgress() && !ConfirmOpenGame()) {
        return;
    }
    const TChosenFile chosen = ChooseFileToOpen(host_.Window);
    if (!chosen.Path.isEmpty()) {
        OpenGameFile(chosen.Path);
    }
}

void TGameFiles::OpenGameFile(const QString& path, int32_t game) {
    const std::string text = FileText(path);
    ShowOpenedGame(LoadGame(text, path.toStdString(), game), NamesSeats(text));
}

void TGameFiles::SaveGame1Click() {
    const TGameRecord record = RecordOfWindow();
    const TChosenFile chosen = ChooseFileToSave(host_.Window);
    if (!chosen.Path.isEmpty()) {
        SaveGameFile(record, chosen);
    }
}

void TGameFiles::CopyGame1Click() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(WriteRecordText(RecordOfWindow())));
}

// The clipboard is read and checked first: one that holds no game gives its error, not a question.
void TGameFiles::PasteGame1Click() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    CheckGame(text, ClipboardSource);
    if (GameInProgress() && !ConfirmPasteGame()) {
        return;
    }
    ShowOpenedGame(LoadGame(text, ClipboardSource), NamesSeats(text));
}

namespace {

bool TwoComputers(const TGameRecord& record) {
    return record.PlayerType[0] != ptHuman && record.PlayerType[1] != ptHuman;
}

// The seats the record names: a game against a computer goes on against it, but a
// game of two computers opens between two people rather than playing itself out at once.
void TakeSeatsOf(const TGameRecord& record) {
    const bool twoComputers = TwoComputers(record);
    Game.PlayerType[0] = twoComputers ? ptHuman : record.PlayerType[0];
    Game.PlayerType[1] = twoComputers ? ptHuman : record.PlayerType[1];
}

}  // namespace

// After the record is loaded: its settings as a confirmed Options dialog would set them, its
// seats when it names them, strong ones with their flags (a PSQ game names none of ours: the
// window's stay), and its position with its marker; Step Back takes its moves back.
void TGameFiles::ShowOpenedGame(const TGameRecord& record, bool namesSeats) {
    host_.DropSearch();
    if (namesSeats) {
        TakeSeatsOf(record);
        for (const int32_t player : {0, 1}) {
            host_.SetStrongSeat(player, record.Strong[player] && !TwoComputers(record));
        }
    }
    host_.ShowGame();
}

TGameRecord TGameFiles::RecordOfWindow() const {
    TGameRecord record = RecordOfGame();
    for (const int32_t player : {0, 1}) {
        record.Strong[player] = host_.PlaysStrong(player);
    }
    return record;
}

}  // namespace gridmoor
