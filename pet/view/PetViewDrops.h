#pragma once
// Qt's drag and drop for a pet view: files dragged from another application (XDND) are offered
// to the view and, dropped on the sprite, fed to the pet once. Only the URLs' being local files
// is looked at; the files are never opened, read, moved or changed, and only a copy is ever
// accepted, so no source deletes what it dragged.
#include <QStringList>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace kibblet {

class PetView;

// The local files among the dragged URLs (their paths only).
QStringList localFiles(const QMimeData* data);

// Answers a drag entering or moving over the view's window, which is `windowHeight` points tall
// (Qt's points are y down). Entering is taken for any local files; each move, which Qt also sends
// right after the entry, answers for its own position.
void answerDrag(const PetView& view, QDragMoveEvent& event, double windowHeight);

// A drop on the view's window: true when the pet took it.
bool takeDrop(PetView& view, QDropEvent& event, double windowHeight);

}  // namespace kibblet
