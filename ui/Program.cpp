#include "ui/Program.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <string_view>
#include <vector>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/PaintBox.h"
#include "ui/ScreenshotHook.h"
#include "ui/Unit1.h"

namespace gridmoor {

namespace {

// In the window, with the standard error box for a record that cannot be opened.
void OpenInWindow(const std::string& fileName) {
    Guarded([&fileName] {
        Form1->GameFiles()->OpenGameFile(QFile::decodeName(fileName.c_str()),
                                         CommandLine.Game.value_or(1));
    });
}

}  // namespace

std::function<void(const std::string& fileName)> OpenRecordArgument = OpenInWindow;

namespace {

// The application id shared by the desktop entry, the icon and the metainfo.
constexpr const char* ApplicationId = "io.github.gridmoor.Gridmoor";

// What the screenshot hook needs of the main window, when there is one.
TScreenshotWindow ScreenshotWindow() {
    if (Form1 == nullptr) return {};
    return {Form1, Form1->PaintBox1, [] { Form1->Hint1Click(nullptr); },
            []() -> QWidget* {
                TGameReview& review = *Form1->GameReview1;
                if (!review.Open()) review.ReviewGame1Click();
                if (!review.Ended()) return nullptr;
                review.ShowFirstMark();
                return review.Review1;
            }};
}

std::vector<std::string_view> Arguments(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

// The exit status of a command line answered on the terminal; none when the program runs.
std::optional<int> AnswerOnTerminal(const TCommandLine& line) {
    switch (line.Action) {
        case TCommandAction::Run: return std::nullopt;
        case TCommandAction::Help: std::fputs(HelpText().c_str(), stdout); return 0;
        case TCommandAction::Version: std::fputs(VersionText().c_str(), stdout); return 0;
        case TCommandAction::Usage:
            std::fprintf(stderr, "gridmoor: %s\n%s", line.Error.c_str(), UsageText().c_str());
            return 2;
    }
    return 2;
}

}  // namespace

void CreateForms() {
    Application.CreateForm(Form1);
    Application.CreateForm(AboutBox);
    Application.CreateForm(OKBottomDlg);
}

int RunProgram(int& argc, char** argv) {
    // Qt is not asked to read the arguments yet: it would open the display first.
    const TCommandLine early = ParseCommandLine(Arguments(argc, argv));
    if (const auto status = AnswerOnTerminal(early)) return *status;
    // Qt sees the arguments before "--" only, since it would take its options after it too.
    int qtArgc = 1 + static_cast<int>(early.OptionCount);
    const std::vector<std::string_view> afterOptions =
        Arguments(argc - qtArgc + 1, argv + qtArgc - 1);
    int result = 0;
    // An error outside the event handlers (in making the forms, say) gets the same box.
    Guarded([&qtArgc, argv, &afterOptions, &result] {
        Application.Initialize(qtArgc, argv);
        // What is left once Qt has taken its own options, and the record after "--".
        std::vector<std::string_view> arguments = Arguments(qtArgc, argv);
        arguments.insert(arguments.end(), afterOptions.begin(), afterOptions.end());
        CommandLine = ParseCommandLine(arguments);
        if (const auto status = AnswerOnTerminal(CommandLine)) {
            result = *status;
            return;
        }
        QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
        Application.SetTitle(QStringLiteral("Gridmoor"));
        CreateForms();
        InstallScreenshotHook(ScreenshotWindow());
        if (CommandLine.Record) {
            QTimer::singleShot(0, Form1, [] { OpenRecordArgument(*CommandLine.Record); });
        }
        Application.Run();
        Application.DestroyForms();
    });
    // The Qt application, which keeps qtArgc, ends here.
    Application.Finalize();
    CommandLine = {};
    return result;
}

}  // namespace gridmoor
