#include "ui/Program.h"

#include <QFile>
#include <QTimer>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "ui/ScreenshotHook.h"
#include "ui/Unit1.h"

namespace gridmoor {

namespace {

// A record named as the one argument opens once the event loop runs, so that an
// error box comes over the window that is already shown. The arguments are those
// the toolkit left.
void OpenGameOfCommandLine(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-' || Form1 == nullptr) {
        return;
    }
    const QString path = QFile::decodeName(argv[1]);
    QTimer::singleShot(0, Form1, Dispatch([path] { Form1->OpenGameFile(path); }));
}

}  // namespace

void CreateForms() {
    Application.CreateForm(Form1);
    Application.CreateForm(AboutBox);
    Application.CreateForm(OKBottomDlg);
}

int RunProgram(int& argc, char** argv) {
    // An error outside the event handlers (in making the forms, say) gets the same box.
    Guarded([&argc, argv] {
        Application.Initialize(argc, argv);
        Application.SetTitle(QStringLiteral("Gridmoor"));
        CreateForms();
        OpenGameOfCommandLine(argc, argv);
        InstallScreenshotHook();
        Application.Run();
        Application.DestroyForms();
    });
    Application.Finalize();
    return 0;
}

}  // namespace gridmoor
