#include "ui/Program.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "ui/ScreenshotHook.h"
#include "ui/Unit1.h"

namespace gridmoor {

void CreateForms() {
    Application.CreateForm(Form1);
    Application.CreateForm(AboutBox);
    Application.CreateForm(OKBottomDlg);
}

int RunProgram(int& argc, char** argv) {
    try {
        Application.Initialize(argc, argv);
        Application.SetTitle(QStringLiteral("Gridmoor"));
        CreateForms();
        InstallScreenshotHook();
        Application.Run();
        Application.DestroyForms();
    } catch (const Exception& error) {
        Application.ShowException(error);
    }
    Application.Finalize();
    return 0;
}

}  // namespace gridmoor
