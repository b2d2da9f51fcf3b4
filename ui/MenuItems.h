// Menu items whose clicks run their handlers guarded, for the form and each
// of its features to add to the menus the form makes.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <utility>

#include "platform/Dispatch.h"

namespace gridmoor {

// A menu item whose click runs `handler` guarded.
template <class Handler>
QAction* AddItem(QMenu* menu, const char* caption, Handler handler,
                 QKeySequence shortcut = QKeySequence()) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setShortcut(shortcut);
    QObject::connect(item, &QAction::triggered, menu, Dispatch(std::move(handler)));
    return item;
}

// A checkable menu item whose click runs `handler` guarded.
template <class Handler>
QAction* AddCheckItem(QMenu* menu, const char* caption, Handler handler) {
    QAction* item = AddItem(menu, caption, std::move(handler));
    item->setCheckable(true);
    return item;
}

}  // namespace gridmoor
