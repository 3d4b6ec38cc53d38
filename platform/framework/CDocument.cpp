/*
 * Keeps the links between a document and its views equal on both sides: a listed view points back
 * to this document, and a detached one to none.
 */
#include "platform/framework/CDocument.h"

#include <algorithm>

#include "platform/framework/CView.h"

CDocument::~CDocument() {
    // Views that outlive their document forget it.
    for (CView* view : views_) view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view) {
    if (!view || std::find(views_.begin(), views_.end(), view) != views_.end()) return;
    // Leaving the former document may delete it, if this was its last view.
    if (view->m_pDocument && view->m_pDocument != this) view->m_pDocument->RemoveView(view);
    views_.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    const auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return;
    views_.erase(it);
    view->m_pDocument = nullptr;
    // No member may be used after this, by the caller either.
    if (views_.empty() && m_bAutoDelete) delete this;
}
