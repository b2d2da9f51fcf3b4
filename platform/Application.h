// The application object: the Qt application, the program's title, the forms
// it creates and owns, the event loop and the standard error box.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace gridmoor {

class Exception;

class TApplication {
public:
    TApplication() = default;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Makes the Qt application, or adopts the one that already exists.
    void Initialize(int& argc, char** argv);

    // The task-bar caption of the program and the caption of the error box.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates a form and stores it in `reference` before its create event
    // (a form's DoCreate) runs. The first form is the main window; the
    // others are made hidden with the main window as their parent.
    template <class TForm>
    void CreateForm(TForm*& reference);

    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form; }

    // Shows the main window and runs the event loop until it is closed.
    void Run();

    // Destroys the forms, newest first, and clears their references.
    void DestroyForms();

    // Destroys the forms, then the Qt application if this object made it.
    void Finalize();

    // Full path of the running executable.
    QString ExeName() const;

    // The standard error box: the message, the title as caption, an error
    // icon and an OK button; returns when it is closed.
    void ShowException(const Exception& error) const;
    void ShowException(const QString& message) const;

private:
    struct OwnedForm {
        QWidget* form;
        std::function<void()> clearReference;
    };

    std::unique_ptr<QApplication> ownApplication_;
    QString title_;
    std::vector<OwnedForm> forms_;
};

extern TApplication Application;

template <class TForm>
void TApplication::CreateForm(TForm*& reference) {
    reference = new TForm(MainForm());
    forms_.push_back({reference, [&reference] { reference = nullptr; }});
    if constexpr (requires { reference->DoCreate(); }) {
        reference->DoCreate();
    }
}

}  // namespace gridmoor
