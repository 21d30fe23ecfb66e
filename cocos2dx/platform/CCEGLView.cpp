/*
 * Keeps the frame size, design resolution and policy, and derives from them one scale per axis and
 * the viewport rectangle inside the frame. Changing either size recomputes these and, when the
 * shared director uses this view, tells it to update its window size. Touch calls keep one
 * retained CCTouch per platform id from begin until end or cancel, move each into design points
 * and pass sets of them to the touch delegate.
 */
#include "CCEGLView.h"
#include "CCDirector.h"
#include "CCTouch.h"
#include "CCSet.h"
#include "CCTouchDispatcher.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

CCEGLView::CCEGLView()
    : m_pDelegate(NULL)
    , m_obScreenSize(640, 960)
    , m_obDesignResolutionSize(640, 960)
    , m_obViewPortRect(0, 0, 640, 960)
    , m_strViewName("")
    , m_fScaleX(1.0f)
    , m_fScaleY(1.0f)
    , m_eResolutionPolicy(kResolutionUnKnown)
{
}

CCEGLView::~CCEGLView()
{
    // Touches still down when the view goes away hold the map's reference.
    for (std::map<int, CCTouch*>::iterator it = m_touches.begin(); it != m_touches.end(); ++it)
    {
        it->second->release();
    }
}

CCEGLView* CCEGLView::sharedOpenGLView()
{
    static CCEGLView s_view;
    return &s_view;
}

void CCEGLView::setFrameSize(float width, float height)
{
    // Written as !(x > 0) so that NaN is rejected as well.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
    {
        CCLog("cocos2d: CCEGLView: frame size %f x %f ignored", width, height);
        return;
    }
    m_obScreenSize = CCSize(width, height);
    // Without a policy the design resolution follows the frame one to one.
    if (m_eResolutionPolicy == kResolutionUnKnown)
    {
        m_obDesignResolutionSize = m_obScreenSize;
        m_obViewPortRect = CCRect(0, 0, width, height);
        m_fScaleX = m_fScaleY = 1.0f;
        if (CCDirector::hasSharedDirector() && CCDirector::sharedDirector()->getOpenGLView() == this)
        {
            CCDirector::sharedDirector()->updateWinSizeFromView();
        }
    }
    else
    {
        updateDesignResolution();
    }
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy)
{
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) ||
        resolutionPolicy == kResolutionUnKnown)
    {
        CCLog("cocos2d: CCEGLView: design resolution %f x %f ignored", width, height);
        return;
    }
    m_obDesignResolutionSize = CCSize(width, height);
    m_eResolutionPolicy = resolutionPolicy;
    updateDesignResolution();
}

void CCEGLView::updateDesignResolution()
{
    // Frame 1024x768 over design 480x320 gives 2.133 across and 2.4 down.
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;

    // With those numbers NoBorder takes 2.4, a 1152x768 viewport at (-64, 0) that crops the sides;
    // ShowAll takes 2.133, 1024x682.7 at (0, 42.7); FixedHeight takes 2.4 and widens the design to
    // ceil(1024 / 2.4) = 427.
    switch (m_eResolutionPolicy)
    {
    case kResolutionNoBorder:
        m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
        break;
    case kResolutionShowAll:
        m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
        break;
    case kResolutionFixedHeight:
        m_fScaleX = m_fScaleY;
        m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
        break;
    case kResolutionFixedWidth:
        m_fScaleY = m_fScaleX;
        m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
        break;
    default:
        break;
    }

    float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    // Centres the viewport; its origin goes negative when the scaled design is larger than the
    // frame.
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2,
                             viewPortW, viewPortH);

    if (CCDirector::hasSharedDirector() && CCDirector::sharedDirector()->getOpenGLView() == this)
    {
        CCDirector::sharedDirector()->updateWinSizeFromView();
    }
}

CCSize CCEGLView::getVisibleSize() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
    {
        // With frame 1024x768 and scale 2.4 that is 426.7 by 320 design points.
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    // Every other policy shows the whole design area.
    return m_obDesignResolutionSize;
}

CCPoint CCEGLView::getVisibleOrigin() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
    {
        // The cropped margin split evenly: (480 - 426.7) / 2 = 26.7 across and 0 down for the same
        // example.
        return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                       (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    }
    return CCPointZero;
}

void CCEGLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[])
{
    if (num <= 0 || !ids || !xs || !ys)
    {
        return;
    }
    CCSet* set = new CCSet();
    for (int i = 0; i < num; ++i)
    {
        // An id already down, including one repeated within this call, is skipped, and once
        // kMaxTouches are held further new fingers are dropped.
        if (m_touches.count(ids[i]) > 0 || static_cast<int>(m_touches.size()) >= kMaxTouches)
        {
            continue;
        }
        CCTouch* pTouch = new CCTouch();
        placeTouch(pTouch, ids[i], xs[i], ys[i]);
        m_touches[ids[i]] = pTouch;
        set->addObject(pTouch);
    }
    if (set->count() > 0 && m_pDelegate)
    {
        m_pDelegate->touchesBegan(set, NULL);
    }
    set->release();
}

void CCEGLView::placeTouch(CCTouch* pTouch, int id, float x, float y)
{
    // Frame pixels taken relative to the viewport and divided by the scale: in the ShowAll example
    // a touch at (0, 42.7) lands at design (0, 0).
    pTouch->setTouchInfo(id, (x - m_obViewPortRect.origin.x) / m_fScaleX, (y - m_obViewPortRect.origin.y) / m_fScaleY);
}

CCSet* CCEGLView::knownTouches(int num, int ids[], float xs[], float ys[], bool bForget)
{
    // Ids never begun are skipped; the returned set belongs to the caller, which must release it.
    CCSet* set = new CCSet();
    for (int i = 0; i < num; ++i)
    {
        std::map<int, CCTouch*>::iterator it = m_touches.find(ids[i]);
        if (it == m_touches.end())
        {
            continue;
        }
        CCTouch* pTouch = it->second;
        placeTouch(pTouch, ids[i], xs[i], ys[i]);
        set->addObject(pTouch);
        if (bForget)
        {
            // Erased before the release so the map never holds a released pointer; a repeated id
            // later in the same call then finds nothing.
            m_touches.erase(it);
            pTouch->release();   // the set keeps it alive through the dispatch
        }
    }
    return set;
}

void CCEGLView::handleTouchesMove(int num, int ids[], float xs[], float ys[])
{
    if (num <= 0 || !ids || !xs || !ys)
    {
        return;
    }
    CCSet* set = knownTouches(num, ids, xs, ys, false);
    if (set->count() > 0 && m_pDelegate)
    {
        m_pDelegate->touchesMoved(set, NULL);
    }
    set->release();
}

void CCEGLView::endTouches(int num, int ids[], float xs[], float ys[], bool cancelled)
{
    if (num <= 0 || !ids || !xs || !ys)
    {
        return;
    }
    CCSet* set = knownTouches(num, ids, xs, ys, true);
    if (set->count() > 0 && m_pDelegate)
    {
        if (cancelled)
        {
            m_pDelegate->touchesCancelled(set, NULL);
        }
        else
        {
            m_pDelegate->touchesEnded(set, NULL);
        }
    }
    set->release();
}

void CCEGLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[])
{
    endTouches(num, ids, xs, ys, false);
}

void CCEGLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[])
{
    endTouches(num, ids, xs, ys, true);
}

NS_CC_END
