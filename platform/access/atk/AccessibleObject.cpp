/*
 * Answers ATK calls about the program's windows by asking the AccessHost afresh each time; an
 * object keeps little more than its window handle and the strings it has handed out. A base type
 * covers what the windows share, and subtypes add the window, text or action interface.
 * newWindowObject picks the subtype from the role and fills in table and window right after
 * construction, which has to happen before other calls reach the object. Clients may hold an
 * object longer than its window exists, so the callbacks go through live() or nodeOf(), which give
 * empty answers once markDefunct has run.
 */
#include "platform/access/atk/AccessibleObject.h"

#include <vector>

namespace a11y {

namespace {

// The switch has no default label, so a compiler can warn when a Role is added without a case
// here; a value outside the enum ends as ATK_ROLE_UNKNOWN.
AtkRole atkRole(Role role) {
    switch (role) {
        case Role::Dialog:
            return ATK_ROLE_DIALOG;
        case Role::Alert:
            return ATK_ROLE_ALERT;
        case Role::ToolTip:
            return ATK_ROLE_TOOL_TIP;
        case Role::Entry:
            return ATK_ROLE_ENTRY;
        case Role::Label:
            return ATK_ROLE_LABEL;
        case Role::PushButton:
            return ATK_ROLE_PUSH_BUTTON;
        case Role::CheckBox:
            return ATK_ROLE_CHECK_BOX;
    }
    return ATK_ROLE_UNKNOWN;
}

// ---- The application -------------------------------------------------------

struct SumpadApplication {
    // Has to stay the first member: GObject casts between AtkObject and this struct by address
    // alone.
    AtkObject parent;
    // Borrowed, and null until newApplicationObject sets it; the child callbacks dereference it
    // without a test.
    ObjectTable* table;
};
struct SumpadApplicationClass {
    AtkObjectClass parent;
};

// Generates sumpad_application_get_type and expects the init and class_init functions below under
// exactly these names.
G_DEFINE_TYPE(SumpadApplication, sumpad_application, ATK_TYPE_OBJECT)

ObjectTable& tableOfApplication(AtkObject* o) { return *reinterpret_cast<SumpadApplication*>(o)->table; }

gint applicationChildCount(AtkObject* o) {
    return static_cast<gint>(tableOfApplication(o).host().windows().size());
}

// The window list is read again for each call, so an index from an earlier count may be too large
// by now. With two windows, i = 1 gives the second and i = 2 gives null.
AtkObject* applicationChild(AtkObject* o, gint i) {
    ObjectTable& table = tableOfApplication(o);
    const std::vector<HWND> windows = table.host().windows();
    if (i < 0 || static_cast<size_t>(i) >= windows.size()) return nullptr;
    AtkObject* child = table.objectFor(windows[static_cast<size_t>(i)]);
    // ATK's ref_child hands the caller a reference of its own, while objectFor only lends the
    // pointer. Without the extra reference the caller's unref would take the one the table relies
    // on.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

void sumpad_application_init(SumpadApplication*) {}

void sumpad_application_class_init(SumpadApplicationClass* c) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(c);
    atk->get_n_children = applicationChildCount;
    atk->ref_child = applicationChild;
}

// ---- A window --------------------------------------------------------------

struct SumpadAccessible {
    AtkObject parent;
    ObjectTable* table;
    HWND window;
    // Set once by markDefunct and not cleared again.
    bool defunct;
    // The strings are pointers because GObject allocates the struct as zeroed memory and runs no
    // C++ constructors; init creates them and finalize deletes them.
    std::string* name;
    std::string* description;
    // The text last announced to clients; the bridge compares new text with it and replaces it
    // through reportedText.
    std::string* reported;
};
struct SumpadAccessibleClass {
    AtkObjectClass parent;
};

SumpadAccessible* self(gpointer o) { return reinterpret_cast<SumpadAccessible*>(o); }

// The flag is tested first, so the host is not asked about the handle of a window that has been
// destroyed.
bool live(gpointer o) { return !self(o)->defunct && self(o)->table->host().inTree(self(o)->window); }

// A window that is gone or outside the tree yields a default node, so callers can read its fields
// without a check of their own.
AccessNode nodeOf(gpointer o) {
    return live(o) ? self(o)->table->host().describe(self(o)->window) : AccessNode{};
}

void componentInit(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(SumpadAccessible, sumpad_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, componentInit))

const gchar* accessibleName(AtkObject* o) {
    *self(o)->name = nodeOf(o).name;
    // ATK callers do not free this pointer. It points into the object's own string and stays valid
    // until the next name query or the finalizer.
    return self(o)->name->c_str();
}

const gchar* accessibleDescription(AtkObject* o) {
    *self(o)->description = nodeOf(o).description;
    return self(o)->description->c_str();
}

// For a window without a parent these are the application's children, the same list that
// applicationChild indexes, so both sides count alike.
std::vector<HWND> siblingsOf(gpointer o) {
    AccessHost& host = self(o)->table->host();
    const HWND parent = host.parent(self(o)->window);
    return parent ? host.children(parent) : host.windows();
}

// The tree has two levels below the application: a window that has a parent reports no children,
// whatever the host would list for it. accessibleChild applies the same test, so count and access
// agree.
gint accessibleChildCount(AtkObject* o) {
    if (!live(o) || self(o)->table->host().parent(self(o)->window)) return 0;
    return static_cast<gint>(self(o)->table->host().children(self(o)->window).size());
}

AtkObject* accessibleChild(AtkObject* o, gint i) {
    if (!live(o) || self(o)->table->host().parent(self(o)->window)) return nullptr;
    const std::vector<HWND> children = self(o)->table->host().children(self(o)->window);
    if (i < 0 || static_cast<size_t>(i) >= children.size()) return nullptr;
    AtkObject* child = self(o)->table->objectFor(children[static_cast<size_t>(i)]);
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

// Gives -1 for a window that is gone or missing from its sibling list.
gint accessibleIndex(AtkObject* o) {
    if (!live(o)) return -1;
    const std::vector<HWND> siblings = siblingsOf(o);
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == self(o)->window) return static_cast<gint>(i);
    }
    return -1;
}

// Builds a new set for each call, which the caller owns.
AtkStateSet* accessibleStates(AtkObject* o) {
    AtkStateSet* set = atk_state_set_new();
    // A dead object reports DEFUNCT and nothing else, since the other states would describe a
    // window that no longer exists.
    if (!live(o)) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    const AccessNode n = nodeOf(o);
    auto add = [set](bool on, AtkStateType state) {
        if (on) atk_state_set_add_state(set, state);
    };
    // The host's one enabled flag feeds two ATK states, which have to change together.
    add(n.enabled, ATK_STATE_ENABLED);
    add(n.enabled, ATK_STATE_SENSITIVE);
    add(n.visible, ATK_STATE_VISIBLE);
    add(n.showing, ATK_STATE_SHOWING);
    add(n.focusable, ATK_STATE_FOCUSABLE);
    add(n.focused, ATK_STATE_FOCUSED);
    add(n.active, ATK_STATE_ACTIVE);
    // EDITABLE and READ_ONLY are exact opposites here, so an entry carries one of them at any
    // time.
    if (n.role == Role::Entry) {
        add(true, ATK_STATE_SINGLE_LINE);
        add(n.editable, ATK_STATE_EDITABLE);
        add(!n.editable, ATK_STATE_READ_ONLY);
    }
    // CHECKABLE is set for an unticked box too; it tells a client that the missing CHECKED state
    // means "not ticked".
    if (n.role == Role::CheckBox) {
        add(true, ATK_STATE_CHECKABLE);
        add(n.checked, ATK_STATE_CHECKED);
    }
    // Modality follows from the role alone; the host is not asked, and a tool tip does not get the
    // state.
    if (n.role == Role::Dialog || n.role == Role::Alert) add(true, ATK_STATE_MODAL);
    return set;
}

AtkRelationSet* accessibleRelations(AtkObject* o) {
    AtkRelationSet* set = atk_relation_set_new();
    const AccessNode n = nodeOf(o);
    auto relate = [&](HWND target, AtkRelationType type) {
        if (!target) return;
        // objectFor creates the label's object if no client has asked for it yet. A target outside
        // the tree gives null, and the relation is left out.
        if (AtkObject* other = self(o)->table->objectFor(target))
            atk_relation_set_add_relation_by_type(set, type, other);
    };
    relate(n.labelledBy, ATK_RELATION_LABELLED_BY);
    relate(n.describedBy, ATK_RELATION_DESCRIBED_BY);
    return set;
}

// The strings go first, then the parent class's finalizer releases what AtkObject itself holds;
// leaving out that call would leak it.
void accessibleFinalize(GObject* o) {
    delete self(o)->name;
    delete self(o)->description;
    delete self(o)->reported;
    G_OBJECT_CLASS(sumpad_accessible_parent_class)->finalize(o);
}

// Runs inside g_object_new, before newWindowObject fills in table and window. The strings must
// exist from here on, because newWindowObject writes to one of them straight away.
void sumpad_accessible_init(SumpadAccessible* a) {
    a->table = nullptr;
    a->window = HWND{};
    a->defunct = false;
    a->name = new std::string;
    a->description = new std::string;
    a->reported = new std::string;
}

// GObject copies a parent's class struct into its subtypes, so these overrides also serve the
// window, text and button types, whose own class_init functions can stay empty.
void sumpad_accessible_class_init(SumpadAccessibleClass* c) {
    G_OBJECT_CLASS(c)->finalize = accessibleFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(c);
    atk->get_name = accessibleName;
    atk->get_description = accessibleDescription;
    atk->get_n_children = accessibleChildCount;
    atk->ref_child = accessibleChild;
    atk->get_index_in_parent = accessibleIndex;
    atk->ref_state_set = accessibleStates;
    atk->ref_relation_set = accessibleRelations;
}

// The host gives screen coordinates; for ATK_XY_WINDOW the parent's top left corner is subtracted.
// A control at left 110, top 220, right 190, bottom 240 in a window starting at 100, 200 becomes
// 10, 20, 90, 40, still 80 wide and 20 high.
void componentExtents(AtkComponent* o, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
    const AccessNode n = nodeOf(o);
    RECT r = n.screen;
    if (coords == ATK_XY_WINDOW) {
        AccessHost& host = self(o)->table->host();
        const HWND top = host.parent(self(o)->window);
        if (top) {
            const RECT t = host.describe(top).screen;
            r = RECT{r.left - t.left, r.top - t.top, r.right - t.left, r.bottom - t.top};
        } else {
            // A top-level window is its own origin, so only its size remains.
            r = RECT{0, 0, r.right - r.left, r.bottom - r.top};
        }
    }
    // ATK callers may pass null for values they do not want.
    if (x) *x = r.left;
    if (y) *y = r.top;
    if (width) *width = r.right - r.left;
    if (height) *height = r.bottom - r.top;
}

// TRUE means that the request was handed to the host, not that the focus has already moved.
gboolean componentGrabFocus(AtkComponent* o) {
    if (!live(o) || !nodeOf(o).focusable) return FALSE;
    self(o)->table->host().focus(self(o)->window);
    return TRUE;
}

void componentInit(AtkComponentIface* iface) {
    iface->get_extents = componentExtents;
    iface->grab_focus = componentGrabFocus;
}

// ---- Top-level windows: the window signals ---------------------------------

struct SumpadWindow {
    // Embedding the whole base struct first lets self() work on the subtypes as well.
    SumpadAccessible parent;
};
struct SumpadWindowClass {
    SumpadAccessibleClass parent;
};

// AtkWindow has signals but no methods to fill in. Implementing it is what lets the bridge emit
// "create", "destroy", "activate" and "deactivate" on these objects.
void windowInit(AtkWindowIface*) {}

G_DEFINE_TYPE_WITH_CODE(SumpadWindow, sumpad_window, sumpad_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, windowInit))

void sumpad_window_init(SumpadWindow*) {}
void sumpad_window_class_init(SumpadWindowClass*) {}

// ---- Entries and labels: their text ----------------------------------------

struct SumpadText {
    SumpadAccessible parent;
};
struct SumpadTextClass {
    SumpadAccessibleClass parent;
};

void textInit(AtkTextIface* iface);

G_DEFINE_TYPE_WITH_CODE(SumpadText, sumpad_text, sumpad_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, textInit))

void sumpad_text_init(SumpadText*) {}
void sumpad_text_class_init(SumpadTextClass*) {}

// Offsets count characters, not bytes, and a negative end means the end of the text. For "Größe",
// 5 characters in 7 bytes, start 2 and end -1 give "öße".
gchar* textBetween(AtkText* o, gint start, gint end) {
    const std::string text = nodeOf(o).text;
    const glong length = g_utf8_strlen(text.c_str(), -1);
    // The end is clamped before the start is compared with it: on 5 characters, 9 to 20 becomes 5
    // to 5 and gives an empty string instead of a read past the text.
    if (end < 0 || end > length) end = static_cast<gint>(length);
    if (start < 0) start = 0;
    if (start > end) start = end;
    // Newly allocated; the caller frees it with g_free.
    return g_utf8_substring(text.c_str(), start, end);
}

gint textLength(AtkText* o) { return static_cast<gint>(g_utf8_strlen(nodeOf(o).text.c_str(), -1)); }

gunichar textCharacter(AtkText* o, gint offset) {
    const std::string text = nodeOf(o).text;
    // Checked before the pointer is moved, because g_utf8_offset_to_pointer does not stop at the
    // end of the string.
    if (offset < 0 || offset >= g_utf8_strlen(text.c_str(), -1)) return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(text.c_str(), offset));
}

gint textCaret(AtkText*) { return 0; }

void textInit(AtkTextIface* iface) {
    iface->get_text = textBetween;
    iface->get_character_count = textLength;
    iface->get_character_at_offset = textCharacter;
    iface->get_caret_offset = textCaret;
}

// ---- Buttons and check boxes: pressed by a client ---------------------------

struct SumpadButton {
    SumpadAccessible parent;
};
struct SumpadButtonClass {
    SumpadAccessibleClass parent;
};

void actionInit(AtkActionIface* iface);

G_DEFINE_TYPE_WITH_CODE(SumpadButton, sumpad_button, sumpad_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, actionInit))

void sumpad_button_init(SumpadButton*) {}
void sumpad_button_class_init(SumpadButtonClass*) {}

gint actionCount(AtkAction*) { return 1; }

const gchar* actionName(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }

const gchar* actionDescription(AtkAction*, gint i) { return i == 0 ? "Presses the button" : nullptr; }

// Index 0 is the one action there is. A disabled or vanished control gives FALSE and no press;
// TRUE says that the press was passed to the host.
gboolean actionDo(AtkAction* o, gint i) {
    if (i != 0 || !live(o) || !nodeOf(o).enabled) return FALSE;
    self(o)->table->host().press(self(o)->window);
    return TRUE;
}

void actionInit(AtkActionIface* iface) {
    iface->get_n_actions = actionCount;
    iface->get_name = actionName;
    iface->get_description = actionDescription;
    iface->do_action = actionDo;
}

}  // namespace

// The caller receives the reference from g_object_new.
AtkObject* newApplicationObject(ObjectTable& table) {
    auto* app = static_cast<SumpadApplication*>(g_object_new(sumpad_application_get_type(), nullptr));
    app->table = &table;
    AtkObject* o = ATK_OBJECT(app);
    atk_object_set_role(o, ATK_ROLE_APPLICATION);
    atk_object_set_name(o, "sumpad");
    return o;
}

// The type is chosen once from the role at creation and stays for the object's life. The reported
// text starts as the node's text, so the first text change is compared with what the window held
// when the object was made.
AtkObject* newWindowObject(ObjectTable& table, HWND window, const AccessNode& node, AtkObject* parent) {
    GType type = sumpad_accessible_get_type();
    switch (node.role) {
        case Role::Dialog:
        case Role::Alert:
        case Role::ToolTip:
            type = sumpad_window_get_type();
            break;
        case Role::Entry:
        case Role::Label:
            type = sumpad_text_get_type();
            break;
        case Role::PushButton:
        case Role::CheckBox:
            type = sumpad_button_get_type();
            break;
    }
    auto* a = static_cast<SumpadAccessible*>(g_object_new(type, nullptr));
    // The setters below can emit property notifications whose listeners query the object, so table
    // and window are in place before them.
    a->table = &table;
    a->window = window;
    *a->reported = node.text;
    AtkObject* o = ATK_OBJECT(a);
    atk_object_set_role(o, atkRole(node.role));
    atk_object_set_parent(o, parent);
    return o;
}

HWND windowOf(AtkObject* object) { return self(object)->window; }

// A reference into the object, valid as long as the object lives. Only for window objects: the
// application's struct has no such field.
std::string& reportedText(AtkObject* object) { return *self(object)->reported; }

void markDefunct(AtkObject* object) {
    if (self(object)->defunct) return;
    // Set before the signal, so a listener that queries the object in response already finds it
    // dead; the test above keeps the signal to one per object.
    self(object)->defunct = true;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

}  // namespace a11y
