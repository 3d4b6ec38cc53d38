// A document of the framework: its title and the views attached to it. With
// automatic deletion (the default) a document deletes itself when its last view
// detaches, so it must then be made with new.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/WinTypes.h"

class CView;

class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(std::string_view title) { m_strTitle = title; }

    void AddView(CView* view);
    // Detaches the view; the last one to go deletes an auto-deleting document.
    void RemoveView(CView* view);
    size_t viewCount() const { return views_.size(); }

    BOOL m_bAutoDelete = TRUE;

protected:
    std::string m_strTitle;

private:
    std::vector<CView*> views_;
};
