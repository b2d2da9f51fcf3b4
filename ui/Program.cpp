#include "ui/Program.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "ui/ScreenshotHook.h"
#include "ui/Unit1.h"

namespace gridmoor {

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
        InstallScreenshotHook();
        Application.Run();
        Application.DestroyForms();
    });
    Application.Finalize();
    return 0;
}

}  // namespace gridmoor
